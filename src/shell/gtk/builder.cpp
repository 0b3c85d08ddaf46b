/*
 * Collects services, a set-up hook, a command handler and a call parser through chained setters,
 * then build() moves all of them into one GtkShell and starts it. plugin() appends each call,
 * while the other setters replace any earlier value. Because build() is callable only on an rvalue
 * and moves every member out, the builder is spent afterwards.
 */
#include "builder.h"

#include <unistd.h>

#include "../services/services.h"
#include "shell_window.h"

namespace korvanta::shell {

Builder& Builder::plugin(std::unique_ptr<Service> service) {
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

Result<std::unique_ptr<Application>> Builder::build(context::ApplicationContext context) && {
  // GTK's event loop belongs to the main thread; created anywhere else it would run half-broken.
  if (gettid() != getpid()) return Status::internal("the event loop must be created on the main thread");
  std::vector<std::unique_ptr<Service>> services;
  // The application service is always first; plugins follow in the order plugin() received them.
  services.push_back(make_app_service());  // the shell's own application-information service
  for (auto& s : services_) services.push_back(std::move(s));
  auto shell = std::make_unique<gtk::GtkShell>(std::move(context), std::move(services), std::move(setup_),
                                               std::move(handler_), std::move(parse_command_));
  // A failed init() returns its Status, and the half-started shell is destroyed with the
  // unique_ptr.
  if (Status started = shell->init(); !started.ok()) return started;
  return std::unique_ptr<Application>(std::move(shell));
}

}  // namespace korvanta::shell
