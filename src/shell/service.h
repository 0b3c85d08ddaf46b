// A platform service the page calls as "plugin:<id>|<command>".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app_paths.h"
#include "application_context.h"
#include "call.h"
#include "common/status.h"
#include "fs_scope.h"
#include "platform.h"

namespace korvanta::shell {

// What a service may use once the application is built; it outlives every service.
struct ServiceHost {
  const context::ApplicationContext& context;
  const AppPaths& paths;
  Platform& platform;
  FsScope& fs_scope;  // shared by the dialog service (admits picks) and the file-system service (checks)
  // The program's own file as it was named at start-up (empty when unknown). An update renames a new
  // file over it; the kernel's link to the running file then names a deleted file.
  std::filesystem::path program_file = {};
};

class Service {
 public:
  virtual ~Service() = default;
  virtual std::string_view id() const = 0;

  // Called once while the application is built, in registration order; fails when the service cannot work
  // with its configuration.
  virtual Status init(ServiceHost& host) = 0;

  // Handles one granted call. Returns false, without answering, when the service has no such command.
  virtual bool handle(std::string_view command, const Payload& args, Responder& respond) = 0;

  // Script the service adds to the window's page at document start (empty: none).
  virtual std::string page_script() const { return {}; }
};

}  // namespace korvanta::shell
