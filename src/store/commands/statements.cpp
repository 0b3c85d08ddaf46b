/*
 * Readers that copy each table's row into its record by column position: text columns as text, 0/1
 * integers as flags, and the nullable project_id as optional text. Each reader only works when the
 * query selects the columns in exactly the order these numbers assume.
 */
#include "statements.h"

namespace korvanta::store::commands {

void read_prompt_row(RowReader& row, PromptRow& record) {
  row.text(0, record.id);
  row.text(1, record.title);
  row.text(2, record.raw_input);
  row.text(3, record.created_at);
  row.flag(4, record.is_favorite);
  // project_id may be NULL, so it is read as optional text.
  row.optional_text(5, record.project_id);
  row.text(6, record.updated_at);
  row.flag(7, record.deleted);
}

void read_compile_row(RowReader& row, CompileRow& record) {
  row.text(0, record.id);
  row.text(1, record.prompt_id);
  row.text(2, record.mode);
  row.text(3, record.compiled_json);
  row.text(4, record.created_at);
}

void read_project_row(RowReader& row, ProjectRow& record) {
  row.text(0, record.id);
  row.text(1, record.name);
  row.text(2, record.description);
  row.text(3, record.created_at);
  row.text(4, record.updated_at);
  row.flag(5, record.deleted);
}

void read_template_row(RowReader& row, TemplateRow& record) {
  row.text(0, record.id);
  row.text(1, record.title);
  row.text(2, record.category);
  row.text(3, record.body);
  row.flag(4, record.is_favorite);
  row.text(5, record.created_at);
  row.text(6, record.updated_at);
  row.flag(7, record.deleted);
}

}  // namespace korvanta::store::commands
