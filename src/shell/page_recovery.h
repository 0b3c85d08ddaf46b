// What the shell does when the window's page process ends without the shell having ended it (a crash, or
// the web view's memory limit): the page is loaded again, which starts a new process, at most kMaxReloads
// times in any kSpan. A page that keeps ending is not reloaded again, since each reload would only end the
// same way; the window then stays without a page until the user closes it. Free of GTK, so it tests alone.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>

namespace korvanta::shell {

class PageRecovery {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kMaxReloads = 3;
  static constexpr std::chrono::minutes kSpan{5};

  // What the user is told, once for each reload and once when the shell gives up.
  static constexpr const char* kReloaded =
      "Part of Korvanta stopped unexpectedly, and the window was reloaded. Text typed in the second before may be "
      "missing.";
  static constexpr const char* kGaveUp =
      "Korvanta's window keeps stopping unexpectedly, so it was not reloaded again. Close Korvanta and start it "
      "again.";

  enum class Ending {
    crashed,         // the process crashed or was killed
    memory_limit,    // the web view ended it for using too much memory
    ended_by_shell,  // the shell asked the web view to end it
  };

  enum class Step {
    reload,   // load the page again and tell the user (kReloaded)
    give_up,  // leave the window without a page and tell the user (kGaveUp); nothing is reloaded after this
    ignore,   // the shell ended it, the window is closing, or the shell has given up already
  };

  // The page's process has ended at `now`; `window_closing` is true once the user's close is under way.
  Step page_ended(Ending ending, bool window_closing, Clock::time_point now) {
    if (gave_up_ || window_closing || ending == Ending::ended_by_shell) return Step::ignore;
    while (!reloads_.empty() && now - reloads_.front() >= kSpan) reloads_.pop_front();
    if (reloads_.size() >= kMaxReloads) {
      gave_up_ = true;
      return Step::give_up;
    }
    reloads_.push_back(now);
    return Step::reload;
  }

 private:
  std::deque<Clock::time_point> reloads_;  // the reloads of the last kSpan, oldest first
  bool gave_up_ = false;
};

}  // namespace korvanta::shell
