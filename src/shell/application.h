// What the application is to its users, without GTK: the running application, the set-up hook and what it
// receives, the handler of calls that name no service, and the app's own origin. gtk/builder.h builds one.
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

// The app's own origin: the page is served under this scheme and host, and only it may call the bridge.
inline constexpr const char* kAppScheme = "korvanta";
inline constexpr const char* kAppHost = "localhost";
inline std::string app_origin() {
  return std::string(kAppScheme) + "://" + kAppHost;
}

}  // namespace korvanta::shell
