// The frame every command runs in: the states first, then the arguments in order, then the connection
// lock. Identifiers and time stamps are made only under the lock; the answer is written after its release.
#pragma once

#include <array>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "args.h"
#include "clock.h"
#include "common/result.h"
#include "store/store.h"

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

// One argument key of a command and the JSON type it must hold (commands/command_list.def).
enum class ArgKind { kText, kFlag, kOptionalText, kPrompt, kCompile, kProject, kTemplate };
struct ArgSpec {
  std::string_view key;
  ArgKind kind = ArgKind::kText;
};

// One call as the dispatcher hands it to a command, with the command's argument keys in reading order.
struct Call {
  std::string_view name;
  const Payload& payload;
  const StoreStates& states;
  std::span<const ArgSpec> args;
};

// Reads a call's state and then every argument key of its command, in the list's order, before the
// command's body runs. After the first failure nothing more is looked at, and locked() answers that
// failure without taking the lock. The body then takes each value by its key.
class Frame {
 public:
  explicit Frame(const Call& call);

  const DbPath* take_db_path();  // for get_storage_info, after the DbState

  // The value read for `key`; an empty one after a failed read. A key that the command's entry in the
  // list does not name with that type is a fault of the program (throws std::logic_error).
  std::string text(std::string_view key) { return take<std::string>(key); }
  bool flag(std::string_view key) { return take<bool>(key); }
  std::optional<std::string> optional_text(std::string_view key) { return take<std::optional<std::string>>(key); }
  template <class Record>
  Record record(std::string_view key) {
    return take<Record>(key);
  }

  // Runs `work(lock)` holding the connection lock, unless reading failed or the lock is poisoned.
  template <class Work>
  Status locked(Work&& work) {
    if (!status_.ok()) return std::move(status_);
    ConnectionLock lock(*db_);
    if (lock.poisoned()) return Status::internal(std::string(kPoisonedLock));
    return work(lock);
  }

 private:
  using Value = std::variant<std::string, bool, std::optional<std::string>, Prompt, Compile, Project, Template>;
  void read_arguments();
  std::size_t index_of(std::string_view key) const;
  template <class T>
  T take(std::string_view key) {
    const std::size_t index = index_of(key);
    if (!status_.ok()) return T{};
    T* value = std::get_if<T>(&values_[index]);
    if (value == nullptr) throw std::logic_error("a command reads its argument with another type than its list");
    return std::move(*value);
  }

  const Call& call_;
  DbState* db_ = nullptr;
  Status status_;
  std::vector<Value> values_;  // one per key of call_.args, while reading succeeds
};

// Turns a command's outcome into the call's answer: the error text, or the JSON that `write` appends.
template <class Write>
Answer reply(Status status, Write&& write) {
  if (!status.ok()) return status;
  std::string text;
  write(text);
  return text;
}

}  // namespace korvanta::store
