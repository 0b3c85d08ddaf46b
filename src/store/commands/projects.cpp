// Project commands: named groups of prompts, soft-deleted as tombstones for synchronisation.
#include "commands.h"
#include "statements.h"

namespace korvanta::store::commands {

// One lock.time_stamp() call feeds both stamps: ?4 is bound once and used for created_at and
// updated_at, so a new project's two times are equal.
Answer create_project(const Call& call) {
  Frame frame(call);
  Project project;
  project.name = frame.text("name");
  project.description = frame.text("description");
  Status status = frame.locked([&](ConnectionLock& lock) {
    project.id = new_identifier();
    project.created_at = lock.time_stamp();
    project.updated_at = project.created_at;
    return run_statement(lock.connection(),
                         "INSERT INTO projects (id, name, description, created_at, updated_at) "
                         "VALUES (?1, ?2, ?3, ?4, ?4)",
                         project.id, project.name, project.description, project.created_at);
  });
  return reply(std::move(status), [&](std::string& out) { write_project_json(project, out); });
}

// Both name and description are overwritten, and updated_at is set to now, so this change beats an
// older copy in a later sync merge. The statement's row count is not looked at here, so an id that
// matches nothing still answers null.
Answer rename_project(const Call& call) {
  Frame frame(call);
  const std::string id = frame.text("id");
  const std::string name = frame.text("name");
  const std::string description = frame.text("description");
  Status status = frame.locked([&](ConnectionLock& lock) {
    return run_statement(lock.connection(),
                         "UPDATE projects SET name = ?1, description = ?2, updated_at = ?3 WHERE id = ?4", name,
                         description, lock.time_stamp(), id);
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

Answer list_projects(const Call& call) {
  // The live list leaves out tombstones; list_projects_for_sync returns them as well.
  static const std::string sql = select_whole_rows<ProjectRow>("WHERE deleted = 0 ORDER BY created_at DESC");
  return list_whole_rows<ProjectRow>(call, sql);
}

// Detaching the prompts and writing the tombstone run in one transaction. Detaching runs first, so
// no live prompt is left pointing at a deleted project.
Answer delete_project(const Call& call) {
  Frame frame(call);
  const std::string id = frame.text("id");
  Status status = frame.locked([&](ConnectionLock& lock) {
    sqlite3* connection = lock.connection();
    return in_transaction(connection, [&]() -> Status {
      // Detaching leaves the prompts' updated_at as it was.
      Status detached = run_statement(connection, "UPDATE prompts SET project_id = NULL WHERE project_id = ?1", id);
      // A failed detach returns before the tombstone is written.
      if (!detached.ok()) return detached;
      return run_statement(connection, "UPDATE projects SET deleted = 1, updated_at = ?1 WHERE id = ?2",
                           lock.time_stamp(), id);
    });
  });
  return reply(std::move(status), [](std::string& out) { out = "null"; });
}

}  // namespace korvanta::store::commands
