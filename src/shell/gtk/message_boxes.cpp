// Message boxes: the dialog service's message, and the page's own alert() and confirm() when they reach
// the web view.
#include "shell_window.h"

namespace korvanta::shell::gtk {

void GtkShell::show_message(const std::string& title, const std::string& message, MessageKind kind,
                            std::function<void()> closed) {
  GtkMessageType type = kind == MessageKind::error     ? GTK_MESSAGE_ERROR
                        : kind == MessageKind::warning ? GTK_MESSAGE_WARNING
                                                       : GTK_MESSAGE_INFO;
  GtkWidget* box = gtk_message_dialog_new(GTK_WINDOW(window_), GTK_DIALOG_DESTROY_WITH_PARENT, type, GTK_BUTTONS_OK,
                                          "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), title.c_str());
  auto* callback = new std::function<void()>(std::move(closed));
  g_signal_connect_data(
      box, "response", G_CALLBACK(+[](GtkDialog* dialog, int, gpointer data) {
        (*static_cast<std::function<void()>*>(data))();
        gtk_widget_destroy(GTK_WIDGET(dialog));
      }),
      callback, +[](gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); }, GConnectFlags(0));
  gtk_widget_show(box);
}

// alert() that reaches the web view (the page's own alert goes to the dialog service through its page
// script) shows its text and returns at once. confirm() asks a yes/no question; the web view holds the
// caller until the dialog is closed, and the caller gets true only for "Yes". Prompts keep the web
// view's default.
gboolean GtkShell::on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(dialog);
  const char* message = webkit_script_dialog_get_message(dialog);
  if (type == WEBKIT_SCRIPT_DIALOG_ALERT) {
    self->show_message(self->context_.config.name, message ? message : "", MessageKind::info, [] {});
    return TRUE;
  }
  if (type != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;
  webkit_script_dialog_ref(dialog);
  GtkWidget* box = gtk_message_dialog_new(GTK_WINDOW(self->window_), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                          GTK_BUTTONS_YES_NO, "%s", message ? message : "");
  gtk_window_set_title(GTK_WINDOW(box), self->context_.config.name.c_str());
  g_signal_connect(box, "response", G_CALLBACK(+[](GtkDialog* box, int response, gpointer d) {
                     auto* dialog = static_cast<WebKitScriptDialog*>(d);
                     webkit_script_dialog_confirm_set_confirmed(dialog, response == GTK_RESPONSE_YES);
                     webkit_script_dialog_close(dialog);
                     webkit_script_dialog_unref(dialog);
                     gtk_widget_destroy(GTK_WIDGET(box));
                   }),
                   dialog);
  gtk_widget_show(box);
  return TRUE;
}

}  // namespace korvanta::shell::gtk
