// Storage information and clearing all local data.
#include <system_error>

#include "commands.h"
#include "statements.h"

namespace korvanta::store::commands {
namespace {

// COUNT(*) gives one integer, read from column 0.
void read_count_row(RowReader& row, std::int64_t& count) {
  row.integer(0, count);
}

}  // namespace

// The file size and the four counts are all taken while the connection lock is held, so they
// describe the same moment.
Answer get_storage_info(const Call& call) {
  Frame frame(call);
  const DbPath* db_path = frame.take_db_path();
  StorageInfo info;
  Status status = frame.locked([&](ConnectionLock& lock) -> Status {
    std::error_code unreadable;  // a file whose size cannot be read counts as 0 bytes
    const std::uintmax_t size = std::filesystem::file_size(db_path->path, unreadable);
    info.db_size_bytes = unreadable ? 0 : static_cast<std::uint64_t>(size);
    // Tombstones are left out of the prompt, project and template counts. Compiles have no deleted
    // column, so every compile is counted.
    const std::pair<std::string_view, std::int64_t*> counts[] = {
        {"SELECT COUNT(*) FROM prompts WHERE deleted = 0", &info.prompt_count},
        {"SELECT COUNT(*) FROM compiles", &info.compile_count},
        {"SELECT COUNT(*) FROM projects WHERE deleted = 0", &info.project_count},
        {"SELECT COUNT(*) FROM templates WHERE deleted = 0", &info.template_count},
    };
    // Each count reads into its own Rows. The first query that fails ends the loop and becomes the
    // answer's status.
    for (const auto& [sql, count] : counts) {
      Rows<std::int64_t> row;
      Status counted = read_rows(lock.connection(), sql, read_count_row, row);
      if (!counted.ok()) return counted;
      *count = row.records.empty() ? 0 : row.records.front();
    }
    return {};
  });
  return reply(std::move(status), [&](std::string& out) { write_storage_info_json(info, out); });
}

// This empties the rows of all five tables in one transaction. The tables and the index themselves
// stay in place.
Answer clear_local_data(const Call& call) {
  Frame frame(call);
  Status status = frame.locked([&](ConnectionLock& lock) {
    sqlite3* connection = lock.connection();
    return in_transaction(connection, [&]() -> Status {
      // Compiles first: while a compile names a prompt, the foreign key refuses that prompt's removal.
      for (std::string_view sql : {"DELETE FROM compiles", "DELETE FROM prompts", "DELETE FROM projects",
                                   "DELETE FROM templates", "DELETE FROM settings"}) {
        Status removed = run_statement(connection, sql);
        // A failed delete returns at once, so no later table is emptied.
        if (!removed.ok()) return removed;
      }
      return {};
    });
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

}  // namespace korvanta::store::commands
