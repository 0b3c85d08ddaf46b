/*
 * Starts the program: run() registers the shell's services, the set-up hook and the command
 * handler, builds the generated application context on a thread with its own stack, then builds
 * the application and runs its event loop. Failures on that path go through fatal() or a direct
 * _Exit and end the process with code 101. The set-up hook records the database path, opens the
 * store and places both in the shell's state registry. dispatch_command reads them from there for
 * every store call.
 */
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "app.h"
#include "gtk/builder.h"
#include "services/services.h"
#include "store/store.h"
#include "startup_trace.h"

namespace korvanta::app {

// %.*s prints the views without needing a terminating NUL; stderr is flushed by hand because _Exit
// skips stdio flushing, exit handlers and static destructors.
void fatal(std::string_view message, std::string_view cause) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(message.size()), message.data(), static_cast<int>(cause.size()),
               cause.data());
  std::fflush(stderr);
  std::_Exit(101);
}

namespace {

// Lives on the caller's stack for the thread's whole run; body is borrowed, and result stays empty
// unless the body returns.
struct ContextJob {
  const ContextBody* body;
  context::EmbeddedFiles files;
  std::optional<context::ApplicationContext> result;
};

constexpr const char* kContextThreadName = "create-context";  // the kernel keeps at most 15 characters

void* context_thread(void* data) {
  auto* job = static_cast<ContextJob*>(data);
  pthread_setname_np(pthread_self(), kContextThreadName);
  // No exception leaves the thread, where it would end the process through std::terminate; a
  // failure only leaves result empty, which the caller turns into exit code 101.
  try {
    job->result.emplace((*job->body)(std::move(job->files)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "thread '%s' failed: %s\n", kContextThreadName, e.what());
  } catch (...) {
    std::fprintf(stderr, "thread '%s' failed with an unknown fault\n", kContextThreadName);
  }
  return nullptr;
}

}  // namespace

context::ApplicationContext build_context_on_thread(const ContextBody& body, context::EmbeddedFiles files,
                                                    std::size_t stack_size) {
  // Handing &job to the thread works only because the thread is joined before job goes out of
  // scope.
  ContextJob job{&body, std::move(files), std::nullopt};
  pthread_attr_t attributes;
  if (int rc = pthread_attr_init(&attributes); rc != 0)
    fatal("unable to create thread with 8MiB stack", std::strerror(rc));
  // A failed stack size skips thread creation and falls through to the same fatal message.
  int rc = pthread_attr_setstacksize(&attributes, stack_size);
  pthread_t thread{};
  if (rc == 0) rc = pthread_create(&thread, &attributes, context_thread, &job);
  pthread_attr_destroy(&attributes);
  if (rc != 0) fatal("unable to create thread with 8MiB stack", std::strerror(rc));
  pthread_join(thread, nullptr);
  if (!job.result) {
    std::fputs("the generated application context failed during its creation\n", stderr);
    std::fflush(stderr);
    std::_Exit(101);
  }
  return std::move(*job.result);
}

bool dispatch_command(std::string_view name, const shell::Payload& args, shell::StateRegistry& state,
                      shell::Responder& respond) {
  if (!store::is_store_command(name)) return false;
  // The store reads its database and path from the registry that setup_app filled.
  store::StoreStates states{state.get<store::DbState>(), state.get<store::DbPath>()};
  store::Answer answer = store::dispatch_command(name, args, states);
  if (answer.ok())
    respond.value(std::move(answer).value());
  else
    respond.error(std::move(answer).status().take_message());
  return true;
}

void setup_app(shell::AppHandle& app) {
  if (!app.paths.ok()) fatal("failed to resolve app data dir", app.paths.status().message());
  std::filesystem::path db_file = app.paths->data / "quorvel.sqlite3";
  // The library and the web view's storage (where the signed-in session lives) are the user's alone, in
  // folders made so now and tightened when an earlier version left them open. A folder that cannot be made
  // is reported by the store's opening below.
  (void)shell::make_private_folder(app.paths->data);
  if (!app.paths->cache.empty()) (void)shell::make_private_folder(app.paths->cache);
  // The path is registered and the database file guarded from the file-system service before the
  // store is opened.
  app.state.manage(std::make_unique<store::DbPath>(store::DbPath{db_file}));
  // The page may write in the data folder, but never the store's own file or its journal.
  app.fs_scope.protect(db_file);
  std::unique_ptr<store::DbState> db = store::open_database(db_file);  // ends the process on failure
  // SQLite gives its journal the database file's mode.
  (void)shell::make_private_file(db_file);
  app.state.manage(std::move(db));
}

void run() {
  shell::startup_mark("main");
  shell::Builder builder;
  builder.plugin(shell::make_opener_service())
      .plugin(shell::make_updater_service())
      .plugin(shell::make_process_service())
      .plugin(shell::make_clipboard_service())
      .plugin(shell::make_dialog_service())
      .plugin(shell::make_fs_service())
      .setup(setup_app)
      .invoke_handler(dispatch_command)
      .call_parser(store::parse_call_json);

  // The context is built before the builder consumes it; each startup_mark records a stage for the
  // start-up trace.
  ContextBody body = context::context_thread_body;
  context::ApplicationContext context = build_context_on_thread(body, context::embedded_files(), kContextThreadStack);

  shell::startup_mark("context");
  Result<std::unique_ptr<shell::Application>> built = std::move(builder).build(std::move(context));
  if (!built.ok()) fatal("error while running korvanta application", built.status().message());
  shell::startup_mark("built");
  int code = (*built)->run();
  std::fflush(nullptr);
  // fflush(nullptr) flushes every output stream; exit then passes on the event loop's code.
  std::exit(code);
}

}  // namespace korvanta::app
