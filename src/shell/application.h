// Building and running the application: the builder collects the services, the set-up hook and the
// command handler; build() creates the event loop and the services; run() runs the loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app_paths.h"
#include "application_context.h"
#include "bridge.h"
#include "fs_scope.h"
#include "service.h"
#include "state_registry.h"

namespace korvanta::shell {

// What the set-up hook receives: the application while it starts.
struct AppHandle {
  const context::ApplicationContext& context;
  const Result<AppPaths>& paths;  // the application's folders, or why they could not be resolved
  StateRegistry& state;
  FsScope& fs_scope;  // what the file-system service may touch
};

// Runs once, on the main thread, after the window "main" exists and before any call from its page is
// handled.
using SetupHook = std::function<void(AppHandle&)>;

// Handles calls that name no service; it reaches the application-wide state through the registry.
using StateCommandHandler =
    std::function<bool(std::string_view name, const Payload& args, StateRegistry& state, Responder& respond)>;

class Application {
 public:
  virtual ~Application() = default;
  // Runs the event loop on the calling (main) thread until the application exits; returns the exit code.
  virtual int run() = 0;
};

class Builder {
 public:
  // Services are initialised in the order they are registered here, after the shell's own ones.
  Builder& plugin(std::unique_ptr<Service> service);
  Builder& setup(SetupHook hook);
  Builder& invoke_handler(StateCommandHandler handler);
  // How the handler's calls read their JSON text; without one, the plain JSON reader.
  Builder& call_parser(CallParser parse);

  // Creates the event loop on the calling thread, which must be the process's main thread, and
  // initialises every service with the context's configuration; the first failure ends the build with
  // its error, which names the failing part.
  Result<std::unique_ptr<Application>> build(context::ApplicationContext context) &&;

 private:
  std::vector<std::unique_ptr<Service>> services_;
  SetupHook setup_;
  StateCommandHandler handler_;
  CallParser parse_command_;
};

// The app's own origin: the page is served under this scheme and host, and only it may call the bridge.
inline constexpr const char* kAppScheme = "korvanta";
inline constexpr const char* kAppHost = "localhost";
std::string app_origin();

}  // namespace korvanta::shell
