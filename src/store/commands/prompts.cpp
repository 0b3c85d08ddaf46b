// Prompt commands: the live list, creation, the three one-field changes and the soft delete.
#include "commands.h"
#include "statements.h"

namespace korvanta::store::commands {

// The live list leaves out tombstones; list_prompts_for_sync returns them as well.
Answer list_prompts(const Call& call) {
  static const std::string sql = select_whole_rows<PromptRow>("WHERE deleted = 0 ORDER BY created_at DESC");
  return list_whole_rows<PromptRow>(call, sql);
}

// ?4 is bound once for both created_at and updated_at. is_favorite and deleted take the schema
// default 0, and project_id is NULL because its column has no default.
Answer create_prompt(const Call& call) {
  Frame frame(call);
  Prompt prompt;
  prompt.title = frame.text("title");
  prompt.raw_input = frame.text("rawInput");
  Status status = frame.locked([&](ConnectionLock& lock) {
    prompt.id = new_identifier();
    prompt.created_at = lock.time_stamp();
    prompt.updated_at = prompt.created_at;
    return run_statement(lock.connection(),
                         "INSERT INTO prompts (id, title, raw_input, created_at, updated_at) "
                         "VALUES (?1, ?2, ?3, ?4, ?4)",
                         prompt.id, prompt.title, prompt.raw_input, prompt.created_at);
  });
  return reply(std::move(status), [&](std::string& out) { write_prompt_json(prompt, out); });
}

// Setting updated_at to now lets the new title win against older copies when sync merges.
Answer rename_prompt(const Call& call) {
  Frame frame(call);
  const std::string id = frame.text("id");
  const std::string new_title = frame.text("newTitle");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(lock.connection(), "UPDATE prompts SET title = ?1, updated_at = ?2 WHERE id = ?3", new_title,
                         lock.time_stamp(), id);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

// The flag is written as given, so setting it to the value it already has still moves updated_at
// forward.
Answer set_favorite(const Call& call) {
  Frame frame(call);
  const std::string id = frame.text("id");
  const bool is_favorite = frame.flag("isFavorite");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(lock.connection(), "UPDATE prompts SET is_favorite = ?1, updated_at = ?2 WHERE id = ?3",
                         is_favorite, lock.time_stamp(), id);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

// projectId is read as optional text. The project_id column was added without a foreign key, so
// the database does not check that the text names a stored or live project.
Answer set_prompt_project(const Call& call) {
  Frame frame(call);
  const std::string id = frame.text("id");
  const std::optional<std::string> project_id = frame.optional_text("projectId");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(lock.connection(), "UPDATE prompts SET project_id = ?1, updated_at = ?2 WHERE id = ?3",
                         project_id, lock.time_stamp(), id);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

// The compiles are removed for good while the prompt only becomes a tombstone. Both happen in one
// transaction, so a failed delete of the compiles stops the tombstone from being written.
Answer delete_prompt(const Call& call) {
  Frame frame(call);
  const std::string id = frame.text("id");
  Status status = frame.locked([&](ConnectionLock& lock) {
    sqlite3* connection = lock.connection();
    return in_transaction(connection, [&]() -> Status {
      // Compiles go first: the foreign key refuses nothing here, and they have no deleted flag.
      Status removed = run_statement(connection, "DELETE FROM compiles WHERE prompt_id = ?1", id);
      // Returning here skips the tombstone update.
      if (!removed.ok()) return removed;
      return run_statement(connection, "UPDATE prompts SET deleted = 1, updated_at = ?1 WHERE id = ?2",
                           lock.time_stamp(), id);
    });
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

}  // namespace korvanta::store::commands
