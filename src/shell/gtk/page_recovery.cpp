// When the page's process ends: PageRecovery decides whether the window loads its page again (a new
// process) or is left without one; this file only hears the web view's signal and acts on the decision.
#include "shell_window.h"

namespace korvanta::shell::gtk {
namespace {

PageRecovery::Ending ending_of(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return PageRecovery::Ending::memory_limit;
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return PageRecovery::Ending::ended_by_shell;
    case WEBKIT_WEB_PROCESS_CRASHED:
      break;
  }
  return PageRecovery::Ending::crashed;
}

}  // namespace

void GtkShell::on_page_ended(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  PageRecovery::Step step =
      self->recovery_.page_ended(ending_of(reason), self->close_.closing(), PageRecovery::Clock::now());
  if (step == PageRecovery::Step::reload) {
    self->load_page();
    self->show_message(self->context_.config.name, PageRecovery::kReloaded, MessageKind::warning, [] {});
    return;
  }
  // No page will answer the close's question now: a close waiting for it goes on, a later one does not ask.
  self->close_.page_gone();
  self->finish_close();
  if (step == PageRecovery::Step::give_up)
    self->show_message(self->context_.config.name, PageRecovery::kGaveUp, MessageKind::error, [] {});
}

}  // namespace korvanta::shell::gtk
