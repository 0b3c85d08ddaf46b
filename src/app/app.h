// The program's start: run() wires the shell, the store and the application context together.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "application.h"
#include "application_context.h"

namespace korvanta::app {

// Registers the six services, the set-up hook and the command handler, has the context built on its own
// thread, builds the application and runs it. Main thread only. Never returns: the process ends with the
// event loop, or with exit code 101 after a message on standard error.
[[noreturn]] void run();

// The set-up hook: resolves the data directory, stores DbPath, keeps the file-system service off the
// database file, opens the store, stores DbState. Every failure ends the process with its message and
// exit code 101.
void setup_app(shell::AppHandle& app);

// Hands calls that name no service to the store's dispatcher; false for names the store does not know.
bool dispatch_command(std::string_view name, const shell::Payload& args, shell::StateRegistry& state,
                      shell::Responder& respond);

inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;

using ContextBody = std::function<context::ApplicationContext(context::EmbeddedFiles)>;

// Runs `body` on a new thread with `stack_size` bytes of stack and waits for it. A thread that cannot be
// created, or a body that fails, ends the process with its message and exit code 101.
context::ApplicationContext build_context_on_thread(const ContextBody& body, context::EmbeddedFiles files,
                                                    std::size_t stack_size);

// Writes "<message>: <cause>" to standard error and ends the process at once with exit code 101.
[[noreturn]] void fatal(std::string_view message, std::string_view cause);

}  // namespace korvanta::app
