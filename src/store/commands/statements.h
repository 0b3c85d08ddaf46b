// Running one statement with its numbered parameters, and reading whole rows into records.
// REQUIRES: the connection lock is held.
#pragma once

#include <deque>
#include <vector>

#include "../records.h"
#include "../sqlite_helpers.h"

namespace korvanta::store::commands {

// Prepares `sql`, binds `values` to ?1, ?2, ... in order, steps it to the end and finalizes it.
template <class... Values>
Status run_statement(sqlite3* connection, std::string_view sql, const Values&... values) {
  Result<Statement> statement = Statement::prepare(connection, sql);
  if (!statement.ok()) return statement.error();
  Status status;
  int index = 0;
  ((status.ok() ? (void)(status = statement.value().bind(++index, values)) : void()), ...);
  if (!status.ok()) return status;
  return statement.value().run();
}

// Appends every row of the query to `rows`, or fails at the first row that does not read; on failure
// `rows` is left empty, so no partial list escapes.
// The rows of one query. A deque, so records are never moved as the list grows; their texts live in
// `texts`, so both must outlive the writing of the answer.
template <class Record>
struct Rows {
  std::pmr::deque<Record> records{row_memory()};
  TextArena texts;
};

template <class Record, class... Values>
Status read_rows(sqlite3* connection, std::string_view sql, void (*read)(RowReader&, Record&), Rows<Record>& rows,
                 const Values&... values) {
  Result<Statement> statement = Statement::prepare(connection, sql);
  if (!statement.ok()) return statement.error();
  Status status;
  int index = 0;
  ((status.ok() ? (void)(status = statement.value().bind(++index, values)) : void()), ...);
  if (!status.ok()) return status;
  for (;;) {
    Result<bool> row = statement.value().step();
    if (!row.ok()) status = row.error();
    if (!row.ok() || !row.value()) break;
    RowReader reader(statement.value(), rows.texts);
    read(reader, rows.records.emplace_back());
    status = reader.take_status();
    if (!status.ok()) break;
  }
  if (!status.ok()) rows.records.clear();
  return status;
}

// Column order of every whole-row statement equals the record's field order.
void read_prompt_row(RowReader& row, PromptRow& record);
void read_compile_row(RowReader& row, CompileRow& record);
void read_project_row(RowReader& row, ProjectRow& record);
void read_template_row(RowReader& row, TemplateRow& record);

}  // namespace korvanta::store::commands
