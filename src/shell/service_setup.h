// Starting the registered services while the application is built.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bridge.h"
#include "common/status.h"
#include "service.h"

namespace korvanta::shell {

// Initialises `services` in order and hands each to `bridge`. Fails with the first failure, its text
// naming the service ("<id>: <why>").
Status start_services(std::vector<std::unique_ptr<Service>>& services, ServiceHost& host, Bridge& bridge);

// The version of the configuration ("0.2.0", a semantic version, read by common/version.h) as
// three numbers; all 0 when it does not read (start-up refuses such a configuration before this is asked).
struct ProgramVersion {
  std::uint64_t major = 0, minor = 0, micro = 0;
  bool operator==(const ProgramVersion&) const = default;
};
ProgramVersion program_version(std::string_view version);

}  // namespace korvanta::shell
