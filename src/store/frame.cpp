/*
 * Builds a command's working frame from a dispatched call: the database state is checked first,
 * then every argument the command's list names is read in order into values_, so position i
 * matches call_.args[i]. The first failure is kept in status_ and ends all reading. Later lookups
 * by key go through index_of, and take_db_path adds the path state check only when nothing has
 * failed yet.
 */
#include "frame.h"

#include <sqlite3.h>

namespace korvanta::store {
namespace {

Status state_error(std::string_view key, std::string_view command) {
  std::string text = "state not managed for field `";
  text.append(key).append("` on command `").append(command);
  text.append("`. You must call `.manage()` before using this command");
  return Status::internal(std::move(text));
}

}  // namespace

DbState::DbState(sqlite3* connection, std::unique_ptr<ClockSource> clock) noexcept
    : connection_(connection), clock_(std::move(clock)) {}

DbState::~DbState() {
  sqlite3_close_v2(connection_);
}

Frame::Frame(const Call& call) : call_(call), db_(call.states.db) {
  // With no database state no argument is read; status_ keeps this error, and locked() returns it
  // without taking the lock.
  if (db_ == nullptr) {
    status_ = state_error("state", call.name);
    return;
  }
  read_arguments();
}

void Frame::read_arguments() {
  const CallArguments arguments{call_.name, call_.payload};
  values_.reserve(call_.args.size());
  // Values are appended only on success, so values_ stays aligned with call_.args up to the first
  // failure.
  auto keep = [this](auto result) {
    if (!result.ok()) {
      status_ = std::move(result).status();
      return false;
    }
    values_.emplace_back(std::move(result.value()));
    return true;
  };
  for (const ArgSpec& arg : call_.args) {
    bool read = false;
    switch (arg.kind) {
      case ArgKind::kText:
        read = keep(read_text_arg(arguments, arg.key));
        break;
      case ArgKind::kFlag:
        read = keep(read_flag_arg(arguments, arg.key));
        break;
      case ArgKind::kOptionalText:
        read = keep(read_optional_text_arg(arguments, arg.key));
        break;
      case ArgKind::kPrompt:
        read = keep(read_prompt_arg(call_.name, arg.key, call_.payload));
        break;
      case ArgKind::kCompile:
        read = keep(read_compile_arg(call_.name, arg.key, call_.payload));
        break;
      case ArgKind::kProject:
        read = keep(read_project_arg(call_.name, arg.key, call_.payload));
        break;
      case ArgKind::kTemplate:
        read = keep(read_template_arg(call_.name, arg.key, call_.payload));
        break;
    }
    // Stop at the first failed argument, so status_ keeps that error and later keys are never
    // read.
    if (!read) return;
  }
}

std::size_t Frame::index_of(std::string_view key) const {
  for (std::size_t i = 0; i < call_.args.size(); ++i) {
    if (call_.args[i].key == key) return i;
  }
  // A missing key throws even after a failed read, because take calls this before checking
  // status_.
  throw std::logic_error("a command reads an argument key that its list entry does not name");
}

const DbPath* Frame::take_db_path() {
  // An earlier failure wins: the path state is not checked and the existing error is not
  // overwritten.
  if (!status_.ok()) return nullptr;
  if (call_.states.path == nullptr) status_ = state_error("dbPath", call_.name);
  return call_.states.path;
}

}  // namespace korvanta::store
