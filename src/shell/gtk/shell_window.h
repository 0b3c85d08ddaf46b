// The GTK shell's one object: the application, the window "main" with its web view, and the Platform the
// services use. Made by the Builder (builder.cpp). Its parts live in files named for their job: gtk_application.cpp
// (start, run, ready step, process), window.cpp, app_scheme.cpp, message_channel.cpp, file_dialogs.cpp,
// message_boxes.cpp, automation.cpp, window_close.cpp, page_recovery.cpp.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <vector>

#include "../app_assets.h"
#include "../application.h"
#include "../close_handshake.h"
#include "../page_recovery.h"
#include "../platform.h"

namespace korvanta::shell::gtk {

// The application side exposes run(), and the Platform side serves the services' desktop requests.
// Both use the same GtkApplication, window and web view, all on the GTK main thread.
class GtkShell final : public Application, public Platform {
 public:
  GtkShell(context::ApplicationContext context, std::vector<std::unique_ptr<Service>> services, SetupHook setup,
           StateCommandHandler handler, CallParser parse_command);
  ~GtkShell() override;

  // This must return ok before run(), because run() uses app_, which only init() creates.
  Status init();
  int run() override;

  // Platform
  Status open_uri(const std::string& uri) override;
  // A nonzero code stored here replaces g_application_run's own status in run(); quit(0) keeps
  // GTK's status.
  void quit(int code) override;
  // The program is spawned first; the shell quits with 0 only if the spawn succeeded, and
  // otherwise it keeps running and returns io_error.
  Status restart(const std::filesystem::path& program) override;
  // Each task is queued once as an idle source at default priority and deleted after it runs.
  void run_on_main(std::function<void()> task) override;
  void pick_open(const OpenDialogOptions& o, std::function<void(std::vector<std::string>)> done) override;
  void pick_save(const SaveDialogOptions& o, std::function<void(std::optional<std::string>)> done) override;
  void show_message(const std::string& title, const std::string& message, MessageKind kind,
                    std::function<void()> closed) override;
  void ask(const Question& question, std::function<void(bool)> answered) override;

 private:
  void on_activate();                                                                           // gtk_application.cpp
  void create_window();                                                                         // window.cpp
  WebKitWebContext* create_web_context();                                                       // window.cpp
  void load_page();                                                                             // window.cpp
  void register_app_scheme(WebKitWebContext*);                                                  // app_scheme.cpp
  void serve(WebKitURISchemeRequest* request);                                                  // app_scheme.cpp
  WebKitUserContentManager* create_content_manager();                                           // message_channel.cpp
  void on_message(JSCValue* message, WebKitScriptMessageReply* reply);                          // message_channel.cpp
  // The static handlers are GTK signal callbacks; each receives the shell as its gpointer
  // argument.
  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);                              // window_close.cpp
  void finish_close();                                                                          // window_close.cpp
  void stop_close_wait();                                                                       // window_close.cpp
  static void on_page_ended(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self);  // page_recovery.cpp
  static gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer self);  // message_boxes.cpp
  void allow_automation(WebKitWebContext*);                                                     // automation.cpp
  void on_automation(WebKitAutomationSession* session);                                         // automation.cpp

  context::ApplicationContext context_;
  std::vector<std::unique_ptr<Service>> services_;
  SetupHook setup_;
  // The constructor initialises this from context_, so context_ must stay declared before it. When
  // it holds an error, storage is ephemeral and services get an empty AppPaths.
  Result<AppPaths> paths_;
  std::filesystem::path program_file_;
  // The token is written into the bridge page script and checked by decode_message on every
  // incoming message.
  std::string token_;
  CallParser parse_command_;
  bool automation_;
  bool trace_startup_;
  StateRegistry state_;
  FsScope scope_;
  // The bridge's handler captures `this` and reads state_, so state_ must exist before the bridge
  // is built.
  std::unique_ptr<Bridge> bridge_;
  AppAssets assets_;
  GtkApplication* app_ = nullptr;
  // window_ and view_ stay null until create_window(); on_activate and the automation session test
  // them to create the window only once.
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  int exit_code_ = 0;
  // After the first activation, later activations only present the window, so the set-up hook runs
  // once.
  bool set_up_ = false;
  struct PageAsked;
  CloseHandshake close_;
  guint close_timer_ = 0;
  PageAsked* page_asked_ = nullptr;  // owned by the question's callback
  PageRecovery recovery_;
};

}  // namespace korvanta::shell::gtk
