#include "frame.h"

#include <sqlite3.h>

namespace korvanta::store {
namespace {

Error state_error(std::string_view key, std::string_view command) {
  std::string text = "state not managed for field `";
  text.append(key).append("` on command `").append(command);
  text.append("`. You must call `.manage()` before using this command");
  return Error{std::move(text)};
}

}  // namespace

DbState::DbState(sqlite3* connection, std::unique_ptr<ClockSource> clock) noexcept
    : connection_(connection), clock_(std::move(clock)) {}

DbState::~DbState() {
  sqlite3_close_v2(connection_);
}

Frame::Frame(const Call& call) : call_(call), db_(call.states.db) {
  if (db_ == nullptr) status_ = state_error("state", call.name);
}

const DbPath* Frame::take_db_path() {
  if (!status_.ok()) return nullptr;
  if (call_.states.path == nullptr) status_ = state_error("dbPath", call_.name);
  return call_.states.path;
}

std::string Frame::text(std::string_view key) {
  if (!status_.ok()) return {};
  return keep(read_text_arg(arguments(), key));
}

bool Frame::flag(std::string_view key) {
  if (!status_.ok()) return false;
  return keep(read_flag_arg(arguments(), key));
}

std::optional<std::string> Frame::optional_text(std::string_view key) {
  if (!status_.ok()) return std::nullopt;
  return keep(read_optional_text_arg(arguments(), key));
}

}  // namespace korvanta::store
