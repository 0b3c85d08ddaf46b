// The GTK and WebKitGTK side of the shell: the only code that touches either.
#pragma once

#include <memory>
#include <vector>

#include "../application.h"

namespace korvanta::shell::gtk {

// Opens the display, creates the application with the window "main" to come, initialises `services` in
// order and wires the bridge. Fails with a message when the display cannot be opened or a service cannot
// start.
Result<std::unique_ptr<Application>> build_application(context::ApplicationContext context,
                                                       std::vector<std::unique_ptr<Service>> services, SetupHook setup,
                                                       StateCommandHandler handler, CallParser parse_command);

}  // namespace korvanta::shell::gtk
