// Message boxes: the dialog service's message and question, and the page's own alert() and confirm() when
// they reach the web view.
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

namespace {

// A button label whose first letter is its keyboard shortcut (Alt and the letter); the label's own
// underscores are shown as they are.
std::string with_mnemonic(const std::string& label) {
  std::string out = "_";
  for (char c : label) {
    out += c;
    if (c == '_') out += '_';
  }
  return out;
}

}  // namespace

// The question box: modal over the window, the cancelling button first and the default, so Enter or a
// stray click does not replace anything; Escape or closing the box is a cancel.
void GtkShell::ask(const Question& question, std::function<void(bool)> answered) {
  GtkMessageType type = question.kind == MessageKind::error     ? GTK_MESSAGE_ERROR
                        : question.kind == MessageKind::warning ? GTK_MESSAGE_WARNING
                                                                : GTK_MESSAGE_QUESTION;
  GtkWidget* box =
      gtk_message_dialog_new(GTK_WINDOW(window_), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                             type, GTK_BUTTONS_NONE, "%s", question.message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), question.title.c_str());
  gtk_dialog_add_button(GTK_DIALOG(box), with_mnemonic(question.cancel).c_str(), GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(box), with_mnemonic(question.accept).c_str(), GTK_RESPONSE_ACCEPT);
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
  auto* callback = new std::function<void(bool)>(std::move(answered));
  g_signal_connect_data(
      box, "response", G_CALLBACK(+[](GtkDialog* dialog, int response, gpointer data) {
        (*static_cast<std::function<void(bool)>*>(data))(response == GTK_RESPONSE_ACCEPT);
        gtk_widget_destroy(GTK_WIDGET(dialog));
      }),
      callback, +[](gpointer data, GClosure*) { delete static_cast<std::function<void(bool)>*>(data); },
      GConnectFlags(0));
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
