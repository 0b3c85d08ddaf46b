// The thin layer over SQLite's C interface. Every SQLite failure becomes an error text here and nowhere
// else. REQUIRES for everything that takes a connection: the caller holds the connection lock (or is the
// opening, which runs before any command).
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace korvanta::store {

// The database library's message for the connection's last failure.
std::string error_to_text(sqlite3* connection);

// The library's result code, extended result code and `message`, as the opening's failures name their
// cause: "sqlite error 14 (extended 14): unable to open database file".
std::string error_cause(sqlite3* connection, std::string_view message);
// The same with the connection's last message; "out of memory" for a connection SQLite could not make.
std::string error_cause(sqlite3* connection);

// The cause of a change that could not be written: error_cause, led by which of the two read-only cases
// it is (SQLite words both "attempt to write a readonly database").
std::string write_refusal_cause(sqlite3* connection, std::string_view message);

// Fails when `bytes` is not valid UTF-8, with the reason worded as a UTF-8 decoder reports it.
Status check_utf8(std::string_view bytes);

// One prepared statement, finalized when it goes out of scope.
class Statement {
 public:
  static Result<Statement> prepare(sqlite3* connection, std::string_view sql);
  Statement(Statement&& other) noexcept : connection_(other.connection_), handle_(other.handle_) {
    other.handle_ = nullptr;
  }
  Statement& operator=(Statement&&) = delete;
  ~Statement() { sqlite3_finalize(handle_); }

  // Parameters are numbered from 1. Texts are bound without a copy: they must outlive the stepping.
  Status bind(int index, std::string_view text);
  Status bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
  Status bind(int index, bool flag);
  Status bind(int index, const std::optional<std::string>& text);  // NULL when absent

  // true: a row is ready to read; false: done.
  Result<bool> step();
  // Steps until done; for statements that return no rows.
  Status run();

  sqlite3* connection() const { return connection_; }
  sqlite3_stmt* handle() const { return handle_; }

 private:
  Statement(sqlite3* connection, sqlite3_stmt* handle) : connection_(connection), handle_(handle) {}
  sqlite3* connection_;
  sqlite3_stmt* handle_;
};

// Memory for the rows of queries. It keeps freed blocks for the next command instead of handing them
// back to the system, so a long list does not fault in fresh pages on every call. Thread-safe.
std::pmr::memory_resource* row_memory();

// Owns the bytes of the texts read from one query: few large blocks instead of one allocation per field.
class TextArena {
 public:
  TextArena() = default;
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;
  ~TextArena();
  std::string_view keep(std::string_view text);

 private:
  static constexpr std::size_t kBlockSize = 64 * 1024;
  struct Block {
    char* bytes;
    std::size_t size;
  };
  std::vector<Block> blocks_;
  char* cursor_ = nullptr;
  std::size_t left_ = 0;
};

// Reads the columns of the current row, by position, into record fields; texts are kept in `texts`.
// No value is converted from one storage class to another: a column of the wrong class, or TEXT that is
// not UTF-8, is the first failure, after which the later reads do nothing.
class RowReader {
 public:
  RowReader(const Statement& statement, TextArena& texts) : statement_(statement.handle()), texts_(texts) {}
  void text(int column, std::string_view& out);
  void optional_text(int column, std::optional<std::string_view>& out);  // NULL reads as absent
  void flag(int column, bool& out);                                      // INTEGER, true when not 0
  void integer(int column, std::int64_t& out);
  Status take_status() { return std::move(status_); }

 private:
  bool expect_class(int column, int storage_class);
  sqlite3_stmt* statement_;
  TextArena& texts_;
  Status status_;
};

// Prepares and runs `sql` (no parameters, no rows).
Status execute(sqlite3* connection, std::string_view sql);

// Runs `steps` between "BEGIN DEFERRED" and "COMMIT". When a step or the commit fails, or `steps`
// throws, and the connection is still inside the transaction, runs "ROLLBACK" (its own failure is
// ignored). The answer is the error of the step that failed.
template <class Steps>
Status in_transaction(sqlite3* connection, Steps&& steps) {
  Status begun = execute(connection, "BEGIN DEFERRED");
  if (!begun.ok()) return begun;
  struct RollbackUnlessDone {
    sqlite3* connection;
    ~RollbackUnlessDone() {
      if (sqlite3_get_autocommit(connection) == 0) (void)execute(connection, "ROLLBACK");
    }
  } guard{connection};
  Status status = steps();
  if (status.ok()) status = execute(connection, "COMMIT");
  return status;
}

}  // namespace korvanta::store
