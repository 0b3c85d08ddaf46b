// Opening the database file and bringing it to the current shape. Every step is harmless when repeated,
// so the file carries no schema version.
#include <sqlite3.h>

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <system_error>

#include "clock.h"
#include "sqlite_helpers.h"
#include "testing.h"
#include "store/store.h"

namespace korvanta::store {
namespace {

// SQLite keeps each statement's text in the file's schema, so this text (white space included) is part
// of the file format.
constexpr std::string_view kSchemaBatch = R"(
        CREATE TABLE IF NOT EXISTS prompts (
          id TEXT PRIMARY KEY,
          title TEXT NOT NULL,
          raw_input TEXT NOT NULL,
          created_at TEXT NOT NULL
        );

        CREATE TABLE IF NOT EXISTS compiles (
          id TEXT PRIMARY KEY,
          prompt_id TEXT NOT NULL REFERENCES prompts(id),
          mode TEXT NOT NULL DEFAULT 'architect',
          compiled_json TEXT NOT NULL,
          created_at TEXT NOT NULL
        );

        CREATE TABLE IF NOT EXISTS settings (
          key TEXT PRIMARY KEY,
          value TEXT NOT NULL
        );

        CREATE TABLE IF NOT EXISTS projects (
          id TEXT PRIMARY KEY,
          name TEXT NOT NULL,
          description TEXT NOT NULL DEFAULT '',
          created_at TEXT NOT NULL
        );

        CREATE TABLE IF NOT EXISTS templates (
          id TEXT PRIMARY KEY,
          title TEXT NOT NULL,
          category TEXT NOT NULL DEFAULT 'general',
          body TEXT NOT NULL,
          is_favorite INTEGER NOT NULL DEFAULT 0,
          created_at TEXT NOT NULL
        );
        )";
static_assert(kSchemaBatch.size() == 1078);

// A prompt's compiles are looked up by prompt on every opening of a prompt, every delete and every sync;
// without an index each lookup reads the whole table, hundreds of megabytes in a library of 10,000 prompts.
// On the prompt alone, so each prompt's rows still come in rowid order, as from the table scan, and the
// sort by created_at orders equal times exactly as before.
constexpr std::string_view kCompilesByPrompt = "CREATE INDEX IF NOT EXISTS compiles_by_prompt ON compiles (prompt_id)";

// read-write, create, URI file names, no per-connection mutex (the DbState lock guards the connection)
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
static_assert(kOpenFlags == 0x8046);

constexpr int kBusyTimeoutMs = 5000;

// "<message>: <cause>", the shape of every failure of the opening.
Status failure(std::string_view message, std::string_view cause) {
  std::string text(message);
  text.append(": ").append(cause);
  return Status::io_error(std::move(text));
}

bool valid_path_text(const std::string& bytes) {
  return bytes.find('\0') == std::string::npos && check_utf8(bytes).ok();
}

// A column exists only when its check query ran and gave a row; a check that cannot run counts as
// missing, and the change that follows decides.
bool has_column(sqlite3* connection, std::string_view table, std::string_view column) {
  std::string sql = "SELECT 1 FROM pragma_table_info('";
  sql.append(table).append("') WHERE name = '").append(column).append("'");
  Result<Statement> check = Statement::prepare(connection, sql);
  if (!check.ok()) return false;
  Result<bool> row = check.value().step();
  return row.ok() && row.value();
}

// Success when a change can be written to the file and its journal beside it, else why not (the cause
// alone, without the opening's message).
Status write_check(sqlite3* connection) {
  Status written = execute(connection, "BEGIN IMMEDIATE");
  if (written.ok()) written = execute(connection, "CREATE TABLE korvanta_write_check (x)");
  if (!written.ok()) written = Status::io_error(write_refusal_cause(connection, written.message()));
  if (sqlite3_get_autocommit(connection) == 0) (void)execute(connection, "ROLLBACK");
  return written;
}

// Adds a column the file lacks. Two programs opening one new file at once can both find it missing; the
// one that comes second is refused as a duplicate, and a second look then finds the column there.
Status add_column(sqlite3* connection, std::string_view table, std::string_view column, std::string_view change) {
  Status added = execute(connection, change);
  if (!added.ok() && has_column(connection, table, column)) return Status{};
  return added;
}

// Runs every step after the open.
Status migrate(sqlite3* connection) {
  // Each statement of the batch runs in its own automatic transaction; no enclosing one.
  if (sqlite3_exec(connection, std::string(kSchemaBatch).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    return failure("failed to run schema migration", error_cause(connection));
  }
  struct AddedColumn {
    std::string_view table, column, change, message;
  };
  const AddedColumn early[] = {
      {"prompts", "is_favorite", "ALTER TABLE prompts ADD COLUMN is_favorite INTEGER NOT NULL DEFAULT 0;",
       "failed to run is_favorite migration"},
      {"prompts", "project_id", "ALTER TABLE prompts ADD COLUMN project_id TEXT;",
       "failed to run project_id migration"},
  };
  for (const auto& step : early) {
    if (has_column(connection, step.table, step.column)) continue;
    if (Status changed = add_column(connection, step.table, step.column, step.change); !changed.ok()) {
      return failure(step.message, error_cause(connection, changed.message()));
    }
  }
  // updated_at: the opening that adds the column gives every existing row its creation time.
  for (std::string_view table : {"prompts", "projects", "templates"}) {
    if (has_column(connection, table, "updated_at")) continue;
    std::string add = "ALTER TABLE ";
    add.append(table).append(" ADD COLUMN updated_at TEXT NOT NULL DEFAULT '';");
    if (Status added = add_column(connection, table, "updated_at", add); !added.ok()) {
      return failure("failed to run updated_at migration", error_cause(connection, added.message()));
    }
    std::string backfill = "UPDATE ";
    backfill.append(table).append(" SET updated_at = created_at WHERE updated_at = '';");
    if (Status filled = execute(connection, backfill); !filled.ok()) {
      return failure("failed to backfill updated_at", error_cause(connection, filled.message()));
    }
  }
  for (std::string_view table : {"prompts", "projects", "templates"}) {
    if (has_column(connection, table, "deleted")) continue;
    std::string add = "ALTER TABLE ";
    add.append(table).append(" ADD COLUMN deleted INTEGER NOT NULL DEFAULT 0;");
    if (Status added = add_column(connection, table, "deleted", add); !added.ok()) {
      return failure("failed to run deleted migration", error_cause(connection, added.message()));
    }
  }
  if (Status indexed = execute(connection, kCompilesByPrompt); !indexed.ok()) {
    return failure("failed to index compiles", error_cause(connection, indexed.message()));
  }
  return Status();
}

}  // namespace

Result<std::unique_ptr<DbState>> try_open_database(const std::filesystem::path& db_file) {
  if (db_file.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(db_file.parent_path(), error);
    if (error) return failure("failed to create app data dir", error.message());
  }

  const std::string& path_text = db_file.native();
  if (!valid_path_text(path_text)) {
    return failure("failed to open sqlite database", "the path is not valid Unicode text");
  }
  sqlite3* connection = nullptr;
  if (sqlite3_open_v2(path_text.c_str(), &connection, kOpenFlags, nullptr) != SQLITE_OK) {
    std::string cause = error_cause(connection);
    sqlite3_close_v2(connection);
    return failure("failed to open sqlite database", cause);
  }
  sqlite3_extended_result_codes(connection, 1);  // a failure here is harmless: codes stay primary
  if (sqlite3_busy_timeout(connection, kBusyTimeoutMs) != SQLITE_OK) {
    std::string cause = error_cause(connection);
    sqlite3_close_v2(connection);
    return failure("failed to open sqlite database", cause);
  }
  // Debian builds SQLite with foreign keys off; the store relies on compiles.prompt_id being enforced.
  if (Status enforced = execute(connection, "PRAGMA foreign_keys = ON"); !enforced.ok()) {
    std::string cause = error_cause(connection, enforced.message());
    sqlite3_close_v2(connection);
    return failure("failed to open sqlite database", cause);
  }

  if (Status migrated = migrate(connection); !migrated.ok()) {
    sqlite3_close_v2(connection);
    return migrated;
  }
  // SQLite opens a file it may not write read-only without a word, and a folder that refuses the journal
  // shows only at the first change; either would make every later command fail. A change that is rolled
  // back at once finds both now, and leaves the file as it was.
  if (Status writable = write_check(connection); !writable.ok()) {
    sqlite3_close_v2(connection);
    return failure("failed to open sqlite database", path_text + ": " + writable.message());
  }

  return std::make_unique<DbState>(connection, std::make_unique<SystemClock>());
}

std::unique_ptr<DbState> open_database(const std::filesystem::path& db_file) {
  Result<std::unique_ptr<DbState>> opened = try_open_database(db_file);
  if (!opened.ok()) {
    std::cerr << opened.status().message() << std::endl;
    std::exit(101);
  }
  return std::move(opened).value();
}

Status add_column_for_testing(sqlite3* connection, std::string_view table, std::string_view column,
                              std::string_view change) {
  return add_column(connection, table, column, change);
}

}  // namespace korvanta::store
