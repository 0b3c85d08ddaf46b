// Closing the window: before it goes, the page is asked (through the bridge script's `closing`) to finish
// its last writes, and the window closes once the page answers or CloseHandshake::kPageWait has passed.
#include "shell_window.h"

namespace korvanta::shell::gtk {
namespace {

// Runs in the page's own world; the bridge script's object is frozen, so the page cannot swap `closing`.
constexpr const char* kAskPage = "return window.__korvanta ? window.__korvanta.closing() : null;";

}  // namespace

// The question to the page may be answered after the window and the shell are gone: its callback owns this
// and finds the shell only while the shell still waits for it.
struct GtkShell::PageAsked {
  GtkShell* shell;
};

gboolean GtkShell::on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  switch (self->close_.request()) {
    case CloseHandshake::Step::close:
      return FALSE;  // GTK destroys the window; the application ends with its last window
    case CloseHandshake::Step::wait:
      return TRUE;
    case CloseHandshake::Step::ask_page:
      break;
  }
  self->page_asked_ = new PageAsked{self};
  webkit_web_view_call_async_javascript_function(
      self->view_, kAskPage, -1, nullptr, nullptr, nullptr, nullptr,
      +[](GObject* view, GAsyncResult* result, gpointer data) {
        std::unique_ptr<PageAsked> asked(static_cast<PageAsked*>(data));
        // Whatever the page answered, or why it failed, the close goes on.
        JSCValue* answer =
            webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
        if (answer) g_object_unref(answer);
        if (asked->shell) asked->shell->finish_close();
      },
      self->page_asked_);
  self->close_timer_ = g_timeout_add(
      static_cast<guint>(CloseHandshake::kPageWait.count()),
      +[](gpointer data) {
        auto* self = static_cast<GtkShell*>(data);
        self->close_timer_ = 0;
        self->finish_close();
        return G_SOURCE_REMOVE;
      },
      self);
  return TRUE;
}

void GtkShell::finish_close() {
  if (!close_.finish()) return;
  stop_close_wait();
  if (window_) gtk_window_close(GTK_WINDOW(window_));
}

void GtkShell::stop_close_wait() {
  if (close_timer_ != 0) g_source_remove(close_timer_);
  close_timer_ = 0;
  if (page_asked_) page_asked_->shell = nullptr;
  page_asked_ = nullptr;
}

}  // namespace korvanta::shell::gtk
