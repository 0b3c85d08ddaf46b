// Setting commands: a key/value store of texts the front end gives meaning to.
#include "commands.h"
#include "statements.h"

namespace korvanta::store::commands {
namespace {

// The value is read as a view into the arena of the Rows it is added to.
void read_value_row(RowReader& row, std::string_view& value) {
  row.text(0, value);
}

}  // namespace

// A missing key answers JSON null. A stored value is written through write_json_string, which
// quotes it as a JSON string.
Answer get_setting(const Call& call) {
  Frame frame(call);
  const std::string key = frame.text("key");
  Rows<std::string_view> found;  // the key is unique: none or one
  Status status = frame.locked([&](ConnectionLock& lock) {
    return read_rows(lock.connection(), "SELECT value FROM settings WHERE key = ?1", read_value_row, found, key);
  });
  return reply(std::move(status), [&](std::string& out) {
    if (found.records.empty()) {
      out = "null";
    } else {
      write_json_string(out, found.records.front());
    }
  });
}

// This is an upsert: a new key is inserted, and an existing key keeps its row but takes the new
// value. Settings have no updated_at and no tombstone.
Answer set_setting(const Call& call) {
  Frame frame(call);
  const std::string key = frame.text("key");
  const std::string value = frame.text("value");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(lock.connection(),
                         "INSERT INTO settings (key, value) VALUES (?1, ?2)\n"
                         "         ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         key, value);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

}  // namespace korvanta::store::commands
