#include "bridge.h"

#include <exception>

namespace korvanta::shell {

Bridge::Bridge(std::string app_origin, GrantCheck grant, CommandHandler handler)
    : app_origin_(std::move(app_origin)), grant_(std::move(grant)), handler_(std::move(handler)) {}

void Bridge::add_service(Service& service) {
  services_.emplace(std::string(service.id()), &service);
}

void Bridge::call(const Caller& caller, const std::string& name, const Payload& args, Responder respond) {
  if (caller.origin != app_origin_) {
    respond.error("calls from " + caller.origin + " are not allowed");
    return;
  }
  try {
    // No command's name holds a NUL; such a name must not reach a handler that might stop reading at it.
    if (name.find('\0') != std::string::npos) {
      respond.error("Command " + name + " not found");
      return;
    }
    if (auto plugin = parse_plugin_command(name)) {
      if (!grant_.allows(caller.window, name)) {
        respond.error(name + " not allowed on window \"" + caller.window + "\"");
        return;
      }
      auto service = services_.find(plugin->service);
      if (service != services_.end() && service->second->handle(plugin->command, args, respond)) return;
    } else if (handler_ && handler_(name, args, respond)) {
      return;
    }
    if (!respond.answered()) respond.error("Command " + name + " not found");
  } catch (const std::exception& e) {
    // A handler's fault must not take the window down; the page gets it as the call's error.
    respond.error(std::string(e.what()));
  } catch (...) {
    respond.error("Command " + name + " failed");
  }
}

}  // namespace korvanta::shell
