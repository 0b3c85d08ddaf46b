// WebDriver automation: allowed only in a process that WebKitWebDriver started (it sets the inspector
// server); the session is then handed the window's web view.
#include "../service_setup.h"
#include "shell_window.h"

namespace korvanta::shell::gtk {

void GtkShell::allow_automation(WebKitWebContext* web_context) {
  // automation_ is true only when WEBKIT_INSPECTOR_SERVER was set when the shell was constructed;
  // otherwise the context never allows automation.
  if (!automation_) return;
  webkit_web_context_set_automation_allowed(web_context, TRUE);
  // The captureless lambda becomes a plain function pointer through the unary +, and `this`
  // travels as user data, so the shell must outlive the web context.
  g_signal_connect(web_context, "automation-started",
                   G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
                     static_cast<GtkShell*>(self)->on_automation(session);
                   }),
                   this);
}

void GtkShell::on_automation(WebKitAutomationSession* session) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, context_.config.name.c_str());
  ProgramVersion version = program_version(context_.config.version);
  webkit_application_info_set_version(info, version.major, version.minor, version.micro);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(+[](WebKitAutomationSession*, gpointer self) {
                     auto* shell = static_cast<GtkShell*>(self);
                     // A session may ask for a view before activation has made the window; once
                     // create_window() has run, on_activate sees window_ set and builds no second
                     // one.
                     if (!shell->view_) shell->create_window();
                     return shell->view_;
                   }),
                   this);
}

}  // namespace korvanta::shell::gtk
