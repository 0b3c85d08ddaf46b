// Constants written by the generator at build time (see generator/); only generated_context.cpp reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "application_context.h"

namespace korvanta::context::generated {

extern const std::string_view kAppJson;
extern const std::string_view kCapabilityJson;
extern const int kIconWidth;
extern const int kIconHeight;
extern const std::uint8_t kIconRgba[];
extern const std::size_t kIconSize;
extern const EmbeddedFile kFiles[];
extern const std::size_t kFileCount;

}  // namespace korvanta::context::generated
