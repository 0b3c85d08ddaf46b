// The statements each command runs on the store's connection, in order and byte for byte, and how a
// transaction ends: COMMIT, ROLLBACK after a failed step, or nothing more when SQLite already ended it.
#include <gtest/gtest.h>

#include "store/testing.h"
#include "store_fixture.h"

namespace korvanta::store::testing {
namespace {

using nlohmann::json;

// Statements as SQLite starts them on the store's connection; trigger bodies are left out.
int record_statement(unsigned, void* context, void*, void* text) {
  // For SQLITE_TRACE_STMT, SQLite passes the statement's SQL text as the last callback argument.
  const char* sql = static_cast<const char*>(text);
  // SQLite reports statements inside a trigger as text starting with "--". Skipping those keeps
  // only the statements the store itself started, so a trigger created in setup never changes the
  // expected list.
  if (sql != nullptr && std::string_view(sql).substr(0, 2) != "--") {
    static_cast<std::vector<std::string>*>(context)->push_back(sql);
  }
  return 0;
}

// One command's expected trace: SQL to run first through the side connection, the command and its
// JSON arguments, the statement texts in order, and the error text when the command must fail.
struct StatementCase {
  const char* name;
  const char* setup;  // SQL run by another tool first ("" for none)
  const char* command;
  json args;
  // Compared whole and byte for byte, newlines and inner spaces of multi-line SQL included.
  std::vector<std::string> statements;
  const char* error;  // nullptr: the command succeeds
};

// The trace is installed on the store's own connection. Statements run through the fixture's side
// connection therefore never reach seen_.
class Statements : public StoreTest, public ::testing::WithParamInterface<StatementCase> {
 protected:
  void SetUp() override {
    // Seeds prompt p in project j with compile c, so updates and deletes find rows. The prompt
    // goes in before its project, which works because the side connection runs with foreign keys
    // off.
    exec(
        "INSERT INTO prompts (id, title, raw_input, created_at, updated_at, project_id) "
        "VALUES ('p', 't', 'r', 'c', 'u', 'j');"
        "INSERT INTO compiles (id, prompt_id, compiled_json, created_at) VALUES ('c', 'p', '{}', 'c');"
        "INSERT INTO projects (id, name, created_at, updated_at) VALUES ('j', 'n', 'c', 'u');");
    // run_locked_for_testing gives the lambda the store's sqlite3 handle. Because the trace is
    // installed after seeding and through this call, seen_ starts empty for every case.
    Status traced = run_locked_for_testing(*db_, [this](sqlite3* connection) -> Status {
      // &seen_ is the context pointer that record_statement casts back to the vector.
      sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, record_statement, &seen_);
      return {};
    });
    EXPECT_TRUE(traced.ok()) << traced.message();
  }
  std::vector<std::string> seen_;
};

TEST_P(Statements, RunInOrderWithTheirExactTexts) {
  const StatementCase& c = GetParam();
  // Setup runs only when its text has at least one character. The triggers created there make a
  // chosen step of the command fail.
  if (*c.setup) exec(c.setup);
  Answer answer = call(c.command, c.args);
  if (c.error) {
    EXPECT_FALSE(answer.ok());
    // On failure the answer text is the message of the failing statement, such as a trigger's
    // RAISE text "no".
    EXPECT_EQ(text_of(answer), c.error);
  } else {
    EXPECT_TRUE(answer.ok()) << text_of(answer);
  }
  EXPECT_EQ(seen_, c.statements);
  // Whatever happened, the connection is out of any transaction and the next command runs.
  seen_.clear();
  EXPECT_TRUE(call("get_setting", {{"key", "k"}}).ok());
  // The follow-up must succeed and be traced as its single SELECT, with no BEGIN, COMMIT or
  // ROLLBACK before it.
  EXPECT_EQ(seen_, std::vector<std::string>{"SELECT value FROM settings WHERE key = ?1"});
}

// The active-row lists filter on deleted = 0 and put the newest created_at first. The _for_sync
// lists in the cases below drop the filter and keep the order.
const char* const kListPrompts =
    "SELECT id, title, raw_input, created_at, is_favorite, project_id, updated_at, deleted FROM prompts "
    "WHERE deleted = 0 ORDER BY created_at DESC";
// delete_prompt first deletes the prompt's compiles, then marks the prompt deleted with a new
// updated_at. Both run inside one deferred transaction.
const char* const kDeleteCompiles = "DELETE FROM compiles WHERE prompt_id = ?1";
const char* const kMarkPromptDeleted = "UPDATE prompts SET deleted = 1, updated_at = ?1 WHERE id = ?2";
// delete_project first sets project_id to NULL on its prompts, then marks the project deleted. The
// prompts themselves stay.
const char* const kDetachPrompts = "UPDATE prompts SET project_id = NULL WHERE project_id = ?1";
const char* const kMarkProjectDeleted = "UPDATE projects SET deleted = 1, updated_at = ?1 WHERE id = ?2";
// Sync records in array form, positions matching the writers' field order. The null in kPrompt is
// its project_id.
const json kPrompt = json::array({"q", "t", "r", "c", false, nullptr, "u", false});
const json kProject = json::array({"k", "n", "d", "c", "u", false});
const json kTemplate = json::array({"s", "t", "g", "b", false, "c", "u", false});
const json kCompile = json::array({"d", "p", "m", "{}", "c"});

// Among these cases, only delete_prompt, delete_project and clear_local_data open BEGIN DEFERRED
// and end with COMMIT. When a trigger raises ABORT, the failing statement is still traced and the
// store follows with ROLLBACK. When it raises ROLLBACK, SQLite has already ended the transaction
// and nothing more is traced. clear_local_data deletes in a fixed order and stops at the first
// failure. get_storage_info counts compiles without a deleted filter. A missing argument fails
// before any statement. Each case name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Commands, Statements,
    ::testing::Values(
        StatementCase{"list_prompts", "", "list_prompts", json::object(), {kListPrompts}, nullptr},
        StatementCase{
            "create_prompt",
            "",
            "create_prompt",
            {{"title", "t"}, {"rawInput", "r"}},
            {"INSERT INTO prompts (id, title, raw_input, created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?4)"},
            nullptr},
        StatementCase{"rename_prompt",
                      "",
                      "rename_prompt",
                      {{"id", "p"}, {"newTitle", "n"}},
                      {"UPDATE prompts SET title = ?1, updated_at = ?2 WHERE id = ?3"},
                      nullptr},
        StatementCase{"set_favorite",
                      "",
                      "set_favorite",
                      {{"id", "p"}, {"isFavorite", true}},
                      {"UPDATE prompts SET is_favorite = ?1, updated_at = ?2 WHERE id = ?3"},
                      nullptr},
        StatementCase{"set_prompt_project",
                      "",
                      "set_prompt_project",
                      {{"id", "p"}},
                      {"UPDATE prompts SET project_id = ?1, updated_at = ?2 WHERE id = ?3"},
                      nullptr},
        StatementCase{"delete_prompt",
                      "",
                      "delete_prompt",
                      {{"id", "p"}},
                      {"BEGIN DEFERRED", kDeleteCompiles, kMarkPromptDeleted, "COMMIT"},
                      nullptr},
        StatementCase{"delete_prompt_update_fails",
                      "CREATE TRIGGER t BEFORE UPDATE ON prompts BEGIN SELECT RAISE(ABORT, 'no'); END;",
                      "delete_prompt",
                      {{"id", "p"}},
                      {"BEGIN DEFERRED", kDeleteCompiles, kMarkPromptDeleted, "ROLLBACK"},
                      "no"},
        StatementCase{"save_compile",
                      "",
                      "save_compile",
                      {{"promptId", "p"}, {"mode", "m"}, {"compiledJson", "{}"}},
                      {"INSERT INTO compiles (id, prompt_id, mode, compiled_json, created_at) "
                       "VALUES (?1, ?2, ?3, ?4, ?5)"},
                      nullptr},
        StatementCase{"list_compiles",
                      "",
                      "list_compiles",
                      {{"promptId", "p"}},
                      {"SELECT id, prompt_id, mode, compiled_json, created_at FROM compiles WHERE prompt_id = ?1 "
                       "ORDER BY created_at DESC"},
                      nullptr},
        StatementCase{"get_compile",
                      "",
                      "get_compile",
                      {{"id", "c"}},
                      {"SELECT id, prompt_id, mode, compiled_json, created_at FROM compiles WHERE id = ?1"},
                      nullptr},
        StatementCase{"set_setting",
                      "",
                      "set_setting",
                      {{"key", "k"}, {"value", "v"}},
                      {"INSERT INTO settings (key, value) VALUES (?1, ?2)\n"
                       "         ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
                      nullptr},
        StatementCase{"create_project",
                      "",
                      "create_project",
                      {{"name", "n"}, {"description", "d"}},
                      {"INSERT INTO projects (id, name, description, created_at, updated_at) "
                       "VALUES (?1, ?2, ?3, ?4, ?4)"},
                      nullptr},
        StatementCase{"rename_project",
                      "",
                      "rename_project",
                      {{"id", "j"}, {"name", "n"}, {"description", "d"}},
                      {"UPDATE projects SET name = ?1, description = ?2, updated_at = ?3 WHERE id = ?4"},
                      nullptr},
        StatementCase{"list_projects",
                      "",
                      "list_projects",
                      json::object(),
                      {"SELECT id, name, description, created_at, updated_at, deleted FROM projects "
                       "WHERE deleted = 0 ORDER BY created_at DESC"},
                      nullptr},
        StatementCase{"delete_project",
                      "",
                      "delete_project",
                      {{"id", "j"}},
                      {"BEGIN DEFERRED", kDetachPrompts, kMarkProjectDeleted, "COMMIT"},
                      nullptr},
        // SQLite ends the transaction itself on RAISE(ROLLBACK): no ROLLBACK of ours follows.
        StatementCase{"delete_project_rolled_back_by_sqlite",
                      "CREATE TRIGGER t BEFORE UPDATE ON projects BEGIN SELECT RAISE(ROLLBACK, 'undone'); END;",
                      "delete_project",
                      {{"id", "j"}},
                      {"BEGIN DEFERRED", kDetachPrompts, kMarkProjectDeleted},
                      "undone"},
        StatementCase{"create_template",
                      "",
                      "create_template",
                      {{"title", "t"}, {"category", "c"}, {"body", "b"}},
                      {"INSERT INTO templates (id, title, category, body, created_at, updated_at) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?5)"},
                      nullptr},
        StatementCase{"list_templates",
                      "",
                      "list_templates",
                      json::object(),
                      {"SELECT id, title, category, body, is_favorite, created_at, updated_at, deleted FROM templates "
                       "WHERE deleted = 0 ORDER BY created_at DESC"},
                      nullptr},
        StatementCase{"set_template_favorite",
                      "",
                      "set_template_favorite",
                      {{"id", "s"}, {"isFavorite", false}},
                      {"UPDATE templates SET is_favorite = ?1, updated_at = ?2 WHERE id = ?3"},
                      nullptr},
        StatementCase{"delete_template",
                      "",
                      "delete_template",
                      {{"id", "s"}},
                      {"UPDATE templates SET deleted = 1, updated_at = ?1 WHERE id = ?2"},
                      nullptr},
        StatementCase{
            "get_storage_info",
            "",
            "get_storage_info",
            json::object(),
            {"SELECT COUNT(*) FROM prompts WHERE deleted = 0", "SELECT COUNT(*) FROM compiles",
             "SELECT COUNT(*) FROM projects WHERE deleted = 0", "SELECT COUNT(*) FROM templates WHERE deleted = 0"},
            nullptr},
        StatementCase{"clear_local_data",
                      "",
                      "clear_local_data",
                      json::object(),
                      {"BEGIN DEFERRED", "DELETE FROM compiles", "DELETE FROM prompts", "DELETE FROM projects",
                       "DELETE FROM templates", "DELETE FROM settings", "COMMIT"},
                      nullptr},
        StatementCase{
            "clear_local_data_projects_fail",
            "CREATE TRIGGER t BEFORE DELETE ON projects BEGIN SELECT RAISE(ABORT, 'kept'); END;",
            "clear_local_data",
            json::object(),
            {"BEGIN DEFERRED", "DELETE FROM compiles", "DELETE FROM prompts", "DELETE FROM projects", "ROLLBACK"},
            "kept"},
        StatementCase{"list_prompts_for_sync",
                      "",
                      "list_prompts_for_sync",
                      json::object(),
                      {"SELECT id, title, raw_input, created_at, is_favorite, project_id, updated_at, deleted FROM "
                       "prompts ORDER BY created_at DESC"},
                      nullptr},
        StatementCase{"list_projects_for_sync",
                      "",
                      "list_projects_for_sync",
                      json::object(),
                      {"SELECT id, name, description, created_at, updated_at, deleted FROM projects "
                       "ORDER BY created_at DESC"},
                      nullptr},
        StatementCase{"list_templates_for_sync",
                      "",
                      "list_templates_for_sync",
                      json::object(),
                      {"SELECT id, title, category, body, is_favorite, created_at, updated_at, deleted FROM "
                       "templates ORDER BY created_at DESC"},
                      nullptr},
        StatementCase{"upsert_prompt_from_sync",
                      "",
                      "upsert_prompt_from_sync",
                      {{"prompt", kPrompt}},
                      {"INSERT INTO prompts (id, title, raw_input, is_favorite, project_id, created_at, updated_at, "
                       "deleted) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)\n"
                       "         ON CONFLICT(id) DO UPDATE SET title = excluded.title, raw_input = "
                       "excluded.raw_input,\n"
                       "           is_favorite = excluded.is_favorite, project_id = excluded.project_id, updated_at = "
                       "excluded.updated_at, deleted = excluded.deleted\n"
                       "         WHERE excluded.updated_at > prompts.updated_at"},
                      nullptr},
        StatementCase{"upsert_project_from_sync",
                      "",
                      "upsert_project_from_sync",
                      {{"project", kProject}},
                      {"INSERT INTO projects (id, name, description, created_at, updated_at, deleted) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6)\n"
                       "         ON CONFLICT(id) DO UPDATE SET name = excluded.name, description = "
                       "excluded.description,\n"
                       "           updated_at = excluded.updated_at, deleted = excluded.deleted\n"
                       "         WHERE excluded.updated_at > projects.updated_at"},
                      nullptr},
        StatementCase{"upsert_template_from_sync",
                      "",
                      "upsert_template_from_sync",
                      {{"template", kTemplate}},
                      {"INSERT INTO templates (id, title, category, body, is_favorite, created_at, updated_at, "
                       "deleted) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)\n"
                       "         ON CONFLICT(id) DO UPDATE SET title = excluded.title, category = excluded.category, "
                       "body = excluded.body,\n"
                       "           is_favorite = excluded.is_favorite, updated_at = excluded.updated_at, deleted = "
                       "excluded.deleted\n"
                       "         WHERE excluded.updated_at > templates.updated_at"},
                      nullptr},
        StatementCase{"insert_compile_from_sync",
                      "",
                      "insert_compile_from_sync",
                      {{"compile", kCompile}},
                      {"INSERT INTO compiles (id, prompt_id, mode, compiled_json, created_at) "
                       "VALUES (?1, ?2, ?3, ?4, ?5)\n"
                       "         ON CONFLICT(id) DO NOTHING"},
                      nullptr},
        // An argument that does not read: no statement at all.
        StatementCase{"argument_error",
                      "",
                      "rename_prompt",
                      {{"id", "p"}},
                      {},
                      "invalid args `newTitle` for command `rename_prompt`: command rename_prompt missing required "
                      "key newTitle"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvanta::store::testing
