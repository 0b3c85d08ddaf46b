/*
 * Turns the build-time constants into the file table and the application context.
 */
#include "application_context.h"
#include "generated_data.h"

namespace korvanta::context {

EmbeddedFiles embedded_files() {
  std::vector<EmbeddedFile> files;
  files.reserve(generated::kFileCount);
  // kFiles need not be in order, because the EmbeddedFiles constructor sorts them.
  for (std::size_t i = 0; i < generated::kFileCount; ++i) files.push_back(generated::kFiles[i]);
  return EmbeddedFiles(std::move(files));
}

// The configuration is parsed again at start from the embedded JSON texts, so parse_configuration
// can still throw ConfigError here; the icon span points at the static pixel array and copies
// nothing.
ApplicationContext generated_context(EmbeddedFiles files) {
  // The generator ran this same parser over these texts when the program was built.
  ApplicationContext context{parse_configuration(generated::kAppJson, generated::kCapabilityJson),
                             Icon{generated::kIconWidth, generated::kIconHeight,
                                  std::span<const std::uint8_t>(generated::kIconRgba, generated::kIconSize)},
                             std::move(files)};
  return context;
}

ApplicationContext context_thread_body(EmbeddedFiles files) {
  return generated_context(std::move(files));
}

}  // namespace korvanta::context
