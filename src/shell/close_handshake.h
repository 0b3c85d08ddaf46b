// What happens when the user closes the window: the page is asked once to finish its last writes (an
// editor text not yet saved), and the window closes when the page has answered or the wait has run out,
// whichever comes first. A page that never answers cannot hold the close. Free of GTK, so it tests alone.
#pragma once

#include <chrono>

namespace korvanta::shell {

class CloseHandshake {
 public:
  // How long the page may take to answer.
  static constexpr std::chrono::milliseconds kPageWait{2000};

  enum class Step {
    ask_page,  // the first request: ask the page and start the wait; keep the window for now
    wait,      // the page has been asked and has not answered: keep the window
    close,     // let the window close
  };

  // A request to close the window (the title bar's close button, the window manager).
  Step request() {
    switch (state_) {
      case State::open:
        state_ = State::asking;
        return Step::ask_page;
      case State::asking:
        return Step::wait;
      case State::done:
        break;
    }
    return Step::close;
  }

  // The page answered, or the wait ran out. True the first time, when the caller closes the window (which
  // then asks again and is let through); false when the close is already under way.
  bool finish() {
    if (state_ != State::asking) return false;
    state_ = State::done;
    return true;
  }

  // Whether the user's close is under way: the page has been asked, or the window let through.
  bool closing() const { return state_ != State::open; }

  // The page is gone and will not come back, so it will answer nothing: a later close does not ask it, and
  // a close already waiting for its answer may finish now (the caller calls finish()).
  void page_gone() {
    if (state_ == State::open) state_ = State::done;
  }

 private:
  enum class State { open, asking, done };
  State state_ = State::open;
};

}  // namespace korvanta::shell
