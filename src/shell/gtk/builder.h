// Building the application: the builder collects the services, the set-up hook and the command handler;
// build() creates the GTK event loop, the window's shell and the services; the result's run() runs the
// loop. The one entry to the GTK side for the program's start.
#pragma once

#include <memory>
#include <vector>

#include "../application.h"
#include "common/result.h"

namespace korvanta::shell {

class Builder {
 public:
  // Services are initialised in the order they are registered here, after the shell's own ones.
  Builder& plugin(std::unique_ptr<Service> service);
  Builder& setup(SetupHook hook);
  Builder& invoke_handler(StateCommandHandler handler);
  // How the handler's calls read their JSON text; without one, the plain JSON reader.
  Builder& call_parser(CallParser parse);

  // Creates the event loop on the calling thread, which must be the process's main thread, opens the
  // display and initialises every service with the context's configuration; the first failure ends the
  // build with its error, which names the failing part.
  Result<std::unique_ptr<Application>> build(context::ApplicationContext context) &&;

 private:
  std::vector<std::unique_ptr<Service>> services_;
  SetupHook setup_;
  StateCommandHandler handler_;
  CallParser parse_command_;
};

}  // namespace korvanta::shell
