// The GTK application: start (display, services, bridge), the event loop, the ready step with the set-up
// hook, and what the services ask of the desktop (quit, restart, open an address, run on the main thread).
#include <unistd.h>

#include <cstdlib>

#include "../bridge_message.h"
#include "../service_setup.h"
#include "../startup_trace.h"
#include "shell_window.h"

namespace korvanta::shell::gtk {
namespace {

// The program's own file as the kernel names it now; read at start-up, before an update can rename a
// new file over it.
std::filesystem::path own_file() {
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  return std::string(self, static_cast<std::size_t>(n));
}

}  // namespace

GtkShell::GtkShell(context::ApplicationContext context, std::vector<std::unique_ptr<Service>> services, SetupHook setup,
                   StateCommandHandler handler, CallParser parse_command)
    : context_(std::move(context)),
      services_(std::move(services)),
      setup_(std::move(setup)),
      paths_(resolve_app_paths(context_.config.identifier)),
      program_file_(own_file()),
      token_(make_bridge_token()),
      parse_command_(std::move(parse_command)),
      automation_(std::getenv("WEBKIT_INSPECTOR_SERVER") != nullptr),
      trace_startup_(std::getenv("KORVANTA_STARTUP_TRACE") != nullptr),
      assets_(context_.assets) {
  StateCommandHandler h = std::move(handler);
  bridge_ = std::make_unique<Bridge>(app_origin(), GrantCheck(context_.config.capability),
                                     [this, h](std::string_view name, const Payload& args, Responder& respond) {
                                       return h ? h(name, args, state_, respond) : false;
                                     });
}

GtkShell::~GtkShell() {
  stop_close_wait();
  if (app_) g_object_unref(app_);
}

Status GtkShell::init() {
  assets_.prefetch();
  if (!gtk_init_check(nullptr, nullptr))
    return Status::unavailable("failed to initialize GTK: cannot open the display");
  startup_mark("gtk-init");
  app_ = gtk_application_new(context_.config.identifier.c_str(), G_APPLICATION_NON_UNIQUE);
  if (!app_) return Status::internal("failed to create the GTK application");
  g_set_application_name(context_.config.name.c_str());
  AppPaths none;
  ServiceHost host{context_, paths_.ok() ? *paths_ : none, *this, scope_, program_file_};
  if (Status started = start_services(services_, host, *bridge_); !started.ok()) return started;
  g_signal_connect(app_, "activate",
                   G_CALLBACK(+[](GApplication*, gpointer self) { static_cast<GtkShell*>(self)->on_activate(); }),
                   this);
  return {};
}

int GtkShell::run() {
  // The command line is not ours to read: GTK gets none of it.
  int status = g_application_run(G_APPLICATION(app_), 0, nullptr);
  return exit_code_ ? exit_code_ : status;
}

// The ready step: the window "main" first, then the set-up hook, before the loop handles anything else.
void GtkShell::on_activate() {
  startup_mark("activate");
  if (!window_) create_window();
  startup_mark("window");
  if (set_up_) {
    gtk_window_present(GTK_WINDOW(window_));
    return;
  }
  set_up_ = true;
  AppHandle handle{context_, paths_, state_, scope_};
  if (setup_) setup_(handle);
  startup_mark("setup");
}

Status GtkShell::open_uri(const std::string& uri) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) return {};
  std::string reason = error ? error->message : "no handler";
  g_clear_error(&error);
  return Status::unavailable(std::move(reason));
}

void GtkShell::quit(int code) {
  exit_code_ = code;
  g_application_quit(G_APPLICATION(app_));
}

Status GtkShell::restart(const std::filesystem::path& program) {
  std::string file = program.string();
  char* argv[] = {file.data(), nullptr};
  GError* error = nullptr;
  if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error)) {
    std::string reason = error->message;
    g_clear_error(&error);
    return Status::io_error(std::move(reason));
  }
  quit(0);
  return {};
}

void GtkShell::run_on_main(std::function<void()> task) {
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      +[](gpointer data) {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(task)),
      +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace korvanta::shell::gtk
