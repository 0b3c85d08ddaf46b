// Running one statement with its numbered parameters, and reading whole rows into records.
// REQUIRES: the connection lock is held.
#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "../frame.h"
#include "../json_writer.h"
#include "../records.h"
#include "../sqlite_helpers.h"

namespace korvanta::store::commands {

// Prepares `sql`, binds `values` to ?1, ?2, ... in order, steps it to the end and finalizes it.
template <class... Values>
Status run_statement(sqlite3* connection, std::string_view sql, const Values&... values) {
  Result<Statement> statement = Statement::prepare(connection, sql);
  if (!statement.ok()) return std::move(statement).status();
  Status status;
  int index = 0;
  ((status.ok() ? (void)(status = statement.value().bind(++index, values)) : void()), ...);
  if (!status.ok()) return status;
  return statement.value().run();
}

// The rows of one query. A deque, so records are never moved as the list grows; their texts live in
// `texts`, so both must outlive the writing of the answer.
template <class Record>
struct Rows {
  std::pmr::deque<Record> records{row_memory()};
  TextArena texts;
};

// Appends every row of the query to `rows`, or fails at the first row that does not read; on failure
// `rows` is left empty, so no partial list escapes.
template <class Record, class... Values>
Status read_rows(sqlite3* connection, std::string_view sql, void (*read)(RowReader&, Record&), Rows<Record>& rows,
                 const Values&... values) {
  Result<Statement> statement = Statement::prepare(connection, sql);
  if (!statement.ok()) return std::move(statement).status();
  Status status;
  int index = 0;
  ((status.ok() ? (void)(status = statement.value().bind(++index, values)) : void()), ...);
  if (!status.ok()) return status;
  for (;;) {
    Result<bool> row = statement.value().step();
    if (!row.ok()) status = row.status();
    if (!row.ok() || !row.value()) break;
    RowReader reader(statement.value(), rows.texts);
    read(reader, rows.records.emplace_back());
    status = reader.take_status();
    if (!status.ok()) break;
  }
  if (!status.ok()) rows.records.clear();
  return status;
}

// Reads the current row into a record: column i into field i (every whole-row statement names the columns
// in field order).
template <class Row>
void read_row(RowReader& row, Row& record) {
  int column = 0;
  for_each_field(record, [&](std::string_view, auto& member) {
    using Member = std::remove_cvref_t<decltype(member)>;
    if constexpr (std::is_same_v<Member, bool>) {
      row.flag(column, member);
    } else if constexpr (std::is_same_v<Member, std::optional<std::string_view>>) {
      row.optional_text(column, member);
    } else {
      row.text(column, member);
    }
    ++column;
    return true;
  });
}

// "SELECT <every column, in field order> FROM <table>" and then `rest`.
template <class Row>
std::string select_whole_rows(std::string_view rest) {
  std::string sql = "SELECT ";
  bool first = true;
  Row record{};
  for_each_field(record, [&](std::string_view column, const auto&) {
    if (!first) sql.append(", ");
    first = false;
    sql.append(column);
    return true;
  });
  sql.append(" FROM ").append(Fields<Row>::kTable);
  if (!rest.empty()) sql.append(" ").append(rest);
  return sql;
}

// A command that answers the whole rows of one query, without parameters, as a JSON array.
template <class Row>
Answer list_whole_rows(const Call& call, const std::string& sql) {
  Frame frame(call);
  Rows<Row> rows;
  Status status =
      frame.locked([&](ConnectionLock& lock) { return read_rows(lock.connection(), sql, read_row<Row>, rows); });
  return reply(std::move(status),
               [&](std::string& out) { write_list_json(rows.records, write_record_json<Row>, out); });
}

}  // namespace korvanta::store::commands
