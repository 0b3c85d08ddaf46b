// The bridge: the one entry of every call from the page. It checks who calls, checks service calls
// against the window's grant before any handler runs, routes them to their service or to the command
// handler, and makes sure each call gets exactly one answer.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "call.h"
#include "grant.h"
#include "service.h"

namespace korvanta::shell {

// Handles calls that name no service (the store's commands). Returns false, without answering, for a
// name it does not know.
using CommandHandler = std::function<bool(std::string_view name, const Payload& args, Responder& respond)>;

struct Caller {
  std::string origin;  // scheme://host of the calling page
  std::string window;  // label of the calling window
};

class Bridge {
 public:
  Bridge(std::string app_origin, GrantCheck grant, CommandHandler handler);

  // Services are looked up by id; the bridge does not own them.
  void add_service(Service& service);

  // Answers through `respond`, now or (for dialogs) later. Never throws.
  void call(const Caller& caller, const std::string& name, const Payload& args, Responder respond);

 private:
  std::string app_origin_;
  GrantCheck grant_;
  CommandHandler handler_;
  std::map<std::string, Service*, std::less<>> services_;
};

}  // namespace korvanta::shell
