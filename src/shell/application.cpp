/*
 * Collects services, a set-up hook, a command handler and a call parser on a Builder. build()
 * consumes the builder and hands them all to the GTK layer. The shell's own application service is
 * put ahead of the plugins, which keep the order of their plugin() calls.
 */
#include "application.h"

#include <unistd.h>

#include "gtk/gtk_application.h"
#include "services/services.h"

namespace korvanta::shell {

std::string app_origin() {
  return std::string(kAppScheme) + "://" + kAppHost;
}

Builder& Builder::plugin(std::unique_ptr<Service> service) {
  // Each setter returns the builder, so calls chain.
  services_.push_back(std::move(service));
  return *this;
}

Builder& Builder::setup(SetupHook hook) {
  setup_ = std::move(hook);
  return *this;
}

Builder& Builder::invoke_handler(StateCommandHandler handler) {
  handler_ = std::move(handler);
  return *this;
}

Builder& Builder::call_parser(CallParser parse) {
  parse_command_ = std::move(parse);
  return *this;
}

// Rvalue-qualified, because every member is moved out and the builder is spent afterwards.
Result<std::unique_ptr<Application>> Builder::build(context::ApplicationContext context) && {
  // GTK's event loop belongs to the main thread; created anywhere else it would run half-broken.
  if (gettid() != getpid()) return Status::internal("the event loop must be created on the main thread");
  std::vector<std::unique_ptr<Service>> services;
  services.push_back(make_app_service());  // the shell's own application-information service
  for (auto& s : services_) services.push_back(std::move(s));
  return gtk::build_application(std::move(context), std::move(services), std::move(setup_), std::move(handler_),
                                std::move(parse_command_));
}

}  // namespace korvanta::shell
