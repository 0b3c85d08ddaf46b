// Template commands: reusable prompt texts with a favourite flag, soft-deleted as tombstones.
#include "commands.h"
#include "statements.h"

namespace korvanta::store::commands {

// ?5 is bound once for both created_at and updated_at. is_favorite and deleted take the schema
// default 0.
Answer create_template(const Call& call) {
  Frame frame(call);
  Template record;
  record.title = frame.text("title");
  record.category = frame.text("category");
  record.body = frame.text("body");
  Status status = frame.locked([&](ConnectionLock& lock) {
    record.id = new_identifier();
    record.created_at = lock.time_stamp();
    record.updated_at = record.created_at;
    return run_statement(lock.connection(),
                         "INSERT INTO templates (id, title, category, body, created_at, updated_at) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?5)",
                         record.id, record.title, record.category, record.body, record.created_at);
  });
  return reply(std::move(status), [&](std::string& out) { write_template_json(record, out); });
}

// The live list leaves out tombstones; list_templates_for_sync returns them as well.
Answer list_templates(const Call& call) {
  static const std::string sql = select_whole_rows<TemplateRow>("WHERE deleted = 0 ORDER BY created_at DESC");
  return list_whole_rows<TemplateRow>(call, sql);
}

// Moving updated_at forward lets this flag change win when sync merges.
Answer set_template_favorite(const Call& call) {
  Frame frame(call);
  const std::string id = frame.text("id");
  const bool is_favorite = frame.flag("isFavorite");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(lock.connection(), "UPDATE templates SET is_favorite = ?1, updated_at = ?2 WHERE id = ?3",
                         is_favorite, lock.time_stamp(), id);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

// Only the template's own row is tombstoned; no other table refers to templates. updated_at is set
// to now so the deletion wins against older copies in a sync merge.
Answer delete_template(const Call& call) {
  Frame frame(call);
  const std::string id = frame.text("id");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(lock.connection(), "UPDATE templates SET deleted = 1, updated_at = ?1 WHERE id = ?2",
                         lock.time_stamp(), id);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

}  // namespace korvanta::store::commands
