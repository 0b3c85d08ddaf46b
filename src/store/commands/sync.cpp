// Synchronisation: whole-table lists (tombstones included) and the merge of rows from the cloud. A stored
// row is overwritten only by one whose updated_at text is strictly greater; created_at never changes.
#include "commands.h"
#include "statements.h"

namespace korvanta::store::commands {

Answer list_prompts_for_sync(const Call& call) {
  Frame frame(call);
  Rows<PromptRow> prompts;
  Status status = frame.locked([&](ConnectionLock& lock) {
    return read_rows(lock.connection(),
                     "SELECT id, title, raw_input, created_at, is_favorite, project_id, updated_at, deleted "
                     "FROM prompts ORDER BY created_at DESC",
                     read_prompt_row, prompts);
  });
  return reply(std::move(status),
               [&](std::string& out) { write_list_json(prompts.records, write_prompt_json<std::string_view>, out); });
}

Answer list_projects_for_sync(const Call& call) {
  Frame frame(call);
  Rows<ProjectRow> projects;
  Status status = frame.locked([&](ConnectionLock& lock) {
    return read_rows(lock.connection(),
                     "SELECT id, name, description, created_at, updated_at, deleted FROM projects "
                     "ORDER BY created_at DESC",
                     read_project_row, projects);
  });
  return reply(std::move(status),
               [&](std::string& out) { write_list_json(projects.records, write_project_json<std::string_view>, out); });
}

Answer list_templates_for_sync(const Call& call) {
  Frame frame(call);
  Rows<TemplateRow> templates;
  Status status = frame.locked([&](ConnectionLock& lock) {
    return read_rows(lock.connection(),
                     "SELECT id, title, category, body, is_favorite, created_at, updated_at, deleted "
                     "FROM templates ORDER BY created_at DESC",
                     read_template_row, templates);
  });
  return reply(std::move(status), [&](std::string& out) {
    write_list_json(templates.records, write_template_json<std::string_view>, out);
  });
}

Answer upsert_prompt_from_sync(const Call& call) {
  Frame frame(call);
  const Prompt prompt = frame.record("prompt", read_prompt_arg);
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

Answer upsert_project_from_sync(const Call& call) {
  Frame frame(call);
  const Project project = frame.record("project", read_project_arg);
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

Answer upsert_template_from_sync(const Call& call) {
  Frame frame(call);
  const Template record = frame.record("template", read_template_arg);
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

Answer insert_compile_from_sync(const Call& call) {
  Frame frame(call);
  const Compile compile = frame.record("compile", read_compile_arg);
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
