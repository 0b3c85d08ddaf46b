// Message boxes: the dialog service's message and question, the shell's own notices, and the page's own alert()
// and confirm() when they reach the web view.
#include "shell_window.h"

namespace korvanta::shell::gtk {

namespace {

// The box's look for a message of `kind`; `plain` is the look of an info message.
GtkMessageType message_type(MessageKind kind, GtkMessageType plain) {
  switch (kind) {
    case MessageKind::error:
      return GTK_MESSAGE_ERROR;
    case MessageKind::warning:
      return GTK_MESSAGE_WARNING;
    case MessageKind::info:
      break;
  }
  return plain;
}

// Shows `box`; its first response goes to `answered`, then the box is destroyed. The callback is freed with
// the signal's connection.
void show_box(GtkWidget* box, std::function<void(int response)> answered) {
  using Callback = std::function<void(int)>;
  g_signal_connect_data(
      box, "response", G_CALLBACK(+[](GtkDialog* dialog, int response, gpointer data) {
        (*static_cast<Callback*>(data))(response);
        gtk_widget_destroy(GTK_WIDGET(dialog));
      }),
      new Callback(std::move(answered)), +[](gpointer data, GClosure*) { delete static_cast<Callback*>(data); },
      GConnectFlags(0));
  gtk_widget_show(box);
}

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

void GtkShell::show_message(const std::string& title, const std::string& message, MessageKind kind,
                            std::function<void()> closed) {
  GtkWidget* box = gtk_message_dialog_new(GTK_WINDOW(window_), GTK_DIALOG_DESTROY_WITH_PARENT,
                                          message_type(kind, GTK_MESSAGE_INFO), GTK_BUTTONS_OK, "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), title.c_str());
  show_box(box, [closed = std::move(closed)](int) { closed(); });
}

// The question box: modal over the window, the cancelling button first and the default, so Enter or a
// stray click does not replace anything; Escape or closing the box is a cancel.
void GtkShell::ask(const Question& question, std::function<void(bool)> answered) {
  GtkWidget* box = gtk_message_dialog_new(
      GTK_WINDOW(window_), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      message_type(question.kind, GTK_MESSAGE_QUESTION), GTK_BUTTONS_NONE, "%s", question.message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), question.title.c_str());
  gtk_dialog_add_button(GTK_DIALOG(box), with_mnemonic(question.cancel).c_str(), GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(box), with_mnemonic(question.accept).c_str(), GTK_RESPONSE_ACCEPT);
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
  show_box(box, [answered = std::move(answered)](int response) { answered(response == GTK_RESPONSE_ACCEPT); });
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
