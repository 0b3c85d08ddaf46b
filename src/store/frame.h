// The frame every command runs in: the states first, then the arguments in order, then the connection
// lock. Identifiers and time stamps are made only under the lock; the answer is written after its release.
#pragma once

#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "args.h"
#include "clock.h"
#include "result.h"
#include "store.h"

namespace korvanta::store {

inline constexpr std::string_view kPoisonedLock = "poisoned lock: another task failed inside";

// Holds the connection lock of a DbState for its lifetime. When it is left by an exception (a fault
// while the lock is held), the lock becomes poisoned for good.
class ConnectionLock {
 public:
  explicit ConnectionLock(DbState& state)
      : state_(state), guard_(state.mutex_), exceptions_at_entry_(std::uncaught_exceptions()) {}
  ~ConnectionLock() {
    if (std::uncaught_exceptions() > exceptions_at_entry_) state_.poisoned_ = true;
  }
  ConnectionLock(const ConnectionLock&) = delete;
  ConnectionLock& operator=(const ConnectionLock&) = delete;

  bool poisoned() const { return state_.poisoned_; }
  sqlite3* connection() const { return state_.connection_; }
  std::string time_stamp() const { return format_time_stamp(state_.clock_->now()); }

 private:
  DbState& state_;
  std::lock_guard<std::mutex> guard_;
  int exceptions_at_entry_;
};

// One call as the dispatcher hands it to a command.
struct Call {
  std::string_view name;
  const Payload& payload;
  const StoreStates& states;
};

// Reads a call's states and arguments in order. After the first failure nothing more is looked at, every
// later read gives an empty value, and locked() answers that failure without taking the lock.
class Frame {
 public:
  explicit Frame(const Call& call);

  const DbPath* take_db_path();  // for get_storage_info, after the DbState

  std::string text(std::string_view key);
  bool flag(std::string_view key);
  std::optional<std::string> optional_text(std::string_view key);
  // A whole record, read by `read` (read_prompt_arg, ...).
  template <class Record>
  Record record(std::string_view key, Result<Record> (*read)(std::string_view, std::string_view, const Payload&)) {
    if (!status_.ok()) return {};
    return keep(read(call_.name, key, call_.payload));
  }

  // Runs `work(lock)` holding the connection lock, unless reading failed or the lock is poisoned.
  template <class Work>
  Status locked(Work&& work) {
    if (!status_.ok()) return std::move(status_);
    ConnectionLock lock(*db_);
    if (lock.poisoned()) return Error{std::string(kPoisonedLock)};
    return work(lock);
  }

 private:
  CallArguments arguments() const { return {call_.name, call_.payload}; }
  template <class T>
  T keep(Result<T> value) {
    if (value.ok()) return std::move(value.value());
    status_ = std::move(value.error());
    return T{};
  }

  const Call& call_;
  DbState* db_ = nullptr;
  Status status_;
};

// Turns a command's outcome into the call's answer: the error text, or the JSON that `write` appends.
template <class Write>
Answer reply(Status status, Write&& write) {
  if (!status.ok()) return {false, status.take_text()};
  Answer answer{true, {}};
  write(answer.text);
  return answer;
}

}  // namespace korvanta::store
