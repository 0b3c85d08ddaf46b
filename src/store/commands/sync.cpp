// Synchronisation: whole-table lists (tombstones included) and the merge of rows from the cloud. A stored
// row is overwritten only by one whose updated_at text is strictly greater; created_at never changes.
#include "commands.h"
#include "statements.h"

namespace korvanta::store::commands {

// The same lists as the live ones, tombstones included.
Answer list_prompts_for_sync(const Call& call) {
  // With no WHERE clause, tombstones are listed along with live rows, in the same newest-first
  // order.
  static const std::string sql = select_whole_rows<PromptRow>("ORDER BY created_at DESC");
  return list_whole_rows<PromptRow>(call, sql);
}

// With no WHERE clause, deleted projects are listed too.
Answer list_projects_for_sync(const Call& call) {
  static const std::string sql = select_whole_rows<ProjectRow>("ORDER BY created_at DESC");
  return list_whole_rows<ProjectRow>(call, sql);
}

// With no WHERE clause, deleted templates are listed too.
Answer list_templates_for_sync(const Call& call) {
  static const std::string sql = select_whole_rows<TemplateRow>("ORDER BY created_at DESC");
  return list_whole_rows<TemplateRow>(call, sql);
}

// The whole record comes from the caller, including id, both time stamps and deleted. An unknown
// id is inserted exactly as given. A stored row is overwritten only when the incoming updated_at
// text is strictly greater, and created_at is never in the SET list. For example, merging the same
// row twice changes nothing the second time, because equal updated_at texts fail the WHERE.
Answer upsert_prompt_from_sync(const Call& call) {
  Frame frame(call);
  const Prompt prompt = frame.record<Prompt>("prompt");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(
        lock.connection(),
        "INSERT INTO prompts (id, title, raw_input, is_favorite, project_id, created_at, updated_at, deleted) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)\n"
        "         ON CONFLICT(id) DO UPDATE SET title = excluded.title, raw_input = excluded.raw_input,\n"
        "           is_favorite = excluded.is_favorite, project_id = excluded.project_id, "
        "updated_at = excluded.updated_at, deleted = excluded.deleted\n"
        "         WHERE excluded.updated_at > prompts.updated_at",
        prompt.id, prompt.title, prompt.raw_input, prompt.is_favorite, prompt.project_id, prompt.created_at,
        prompt.updated_at, prompt.deleted);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

// A newer incoming row can set deleted to 1 or back to 0. Unlike delete_project, a tombstone
// merged here leaves the prompts' project_id as it is.
Answer upsert_project_from_sync(const Call& call) {
  Frame frame(call);
  const Project project = frame.record<Project>("project");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(lock.connection(),
                         "INSERT INTO projects (id, name, description, created_at, updated_at, deleted) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6)\n"
                         "         ON CONFLICT(id) DO UPDATE SET name = excluded.name, "
                         "description = excluded.description,\n"
                         "           updated_at = excluded.updated_at, deleted = excluded.deleted\n"
                         "         WHERE excluded.updated_at > projects.updated_at",
                         project.id, project.name, project.description, project.created_at, project.updated_at,
                         project.deleted);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

// Follows the same rule as the prompt merge: insert unknown ids, and overwrite everything but
// created_at only when the incoming updated_at text is strictly greater.
Answer upsert_template_from_sync(const Call& call) {
  Frame frame(call);
  const Template record = frame.record<Template>("template");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(
        lock.connection(),
        "INSERT INTO templates (id, title, category, body, is_favorite, created_at, updated_at, deleted) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)\n"
        "         ON CONFLICT(id) DO UPDATE SET title = excluded.title, category = excluded.category, "
        "body = excluded.body,\n"
        "           is_favorite = excluded.is_favorite, updated_at = excluded.updated_at, "
        "deleted = excluded.deleted\n"
        "         WHERE excluded.updated_at > templates.updated_at",
        record.id, record.title, record.category, record.body, record.is_favorite, record.created_at, record.updated_at,
        record.deleted);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

// Compiles are insert-only: an id that is already stored is skipped and never updated. Foreign
// keys are on, so a compile whose prompt_id names no stored prompt row is refused. A prompt's row
// must therefore be merged before its compiles; a tombstoned prompt still counts because its row
// remains.
Answer insert_compile_from_sync(const Call& call) {
  Frame frame(call);
  const Compile compile = frame.record<Compile>("compile");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(lock.connection(),
                         "INSERT INTO compiles (id, prompt_id, mode, compiled_json, created_at) "
                         "VALUES (?1, ?2, ?3, ?4, ?5)\n"
                         "         ON CONFLICT(id) DO NOTHING",
                         compile.id, compile.prompt_id, compile.mode, compile.compiled_json, compile.created_at);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

}  // namespace korvanta::store::commands
