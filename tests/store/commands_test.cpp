// Main paths and errors of the prompt, compile, setting, project, template and storage commands, and the
// transactions that must be rolled back whole.
#include <gtest/gtest.h>

#include <regex>

#include "store_fixture.h"

namespace korvanta::store::testing {
namespace {

using nlohmann::json;

// The lower-case version-4 identifier form, used to check the ids that commands generate.
const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

// Each helper creates one record through its command and returns the new id from the answer.
class Commands : public StoreTest {
 protected:
  // raw_input is "raw " + title, so the default gives "raw t".
  // OneFieldChangesRefreshUpdatedAtAndNothingElse reads that back to show raw_input was left
  // alone.
  std::string new_prompt(const std::string& title = "t") {
    return ok("create_prompt", {{"title", title}, {"rawInput", "raw " + title}})["id"];
  }
  std::string new_project(const std::string& name = "n") {
    return ok("create_project", {{"name", name}, {"description", "d"}})["id"];
  }
  std::string new_template(const std::string& title = "t") {
    return ok("create_template", {{"title", title}, {"category", "c"}, {"body", "b"}})["id"];
  }
  // Titles (or names) of a list answer, in order.
  static std::vector<std::string> field(const json& list, const char* key) {
    // Every item must hold a string under key, or the conversion to std::string fails.
    std::vector<std::string> values;
    for (const auto& item : list) values.push_back(item[key]);
    return values;
  }
};

// Empty strings are kept as sent. The answer uses snake_case keys, a null project_id and both time
// stamps from tick 0, and list_prompts answers the same object. In the table, flags are stored as
// 0 or 1, as the joined row "||0|1|0" shows.
TEST_F(Commands, CreatePromptAnswersTheStoredRecord) {
  const json prompt = ok("create_prompt", {{"title", ""}, {"rawInput", ""}});
  EXPECT_TRUE(std::regex_match(prompt["id"].get<std::string>(), kUuid));
  EXPECT_EQ(prompt, (json{{"id", prompt["id"]},
                          {"title", ""},
                          {"raw_input", ""},
                          {"created_at", stamp(0)},
                          {"is_favorite", false},
                          {"project_id", nullptr},
                          {"updated_at", stamp(0)},
                          {"deleted", false}}));
  EXPECT_EQ(ok("list_prompts"), json::array({prompt}));
  EXPECT_EQ(rows("SELECT title, raw_input, is_favorite, project_id IS NULL, deleted FROM prompts"),
            std::vector<std::string>{"||0|1|0"});
}

// Lists order by creation time, newest first, and skip deleted rows. Making the older template a
// favourite does not move it ahead.
TEST_F(Commands, ListsAreNewestCreatedFirstAndLeaveDeletedRowsOut) {
  new_prompt("first");
  const std::string second = new_prompt("second");
  new_prompt("third");
  ok("delete_prompt", {{"id", second}});
  EXPECT_EQ(field(ok("list_prompts"), "title"), (std::vector<std::string>{"third", "first"}));

  new_project("a");
  const std::string b = new_project("b");
  ok("delete_project", {{"id", b}});
  EXPECT_EQ(field(ok("list_projects"), "name"), (std::vector<std::string>{"a"}));

  const std::string old_favourite = new_template("old");
  ok("set_template_favorite", {{"id", old_favourite}, {"isFavorite", true}});
  new_template("new");
  EXPECT_EQ(field(ok("list_templates"), "title"), (std::vector<std::string>{"new", "old"}));
}

// A deleted template is still a row, yet the list stays empty.
TEST_F(Commands, EmptyOrAllDeletedTablesListAsEmptyArrays) {
  for (const char* name : {"list_prompts", "list_projects", "list_templates"}) EXPECT_EQ(ok(name), json::array());
  ok("delete_template", {{"id", new_template()}});
  EXPECT_EQ(ok("list_templates"), json::array());
}

// Each change reads the clock once, so updated_at follows the tick comments while created_at keeps
// tick 0. The project id is not checked against projects, so an unknown one is stored. An empty
// string is kept apart from null, and leaving out projectId clears the field like null.
TEST_F(Commands, OneFieldChangesRefreshUpdatedAtAndNothingElse) {
  const std::string id = new_prompt();                         // tick 0
  ok("rename_prompt", {{"id", id}, {"newTitle", "renamed"}});  // tick 1
  EXPECT_EQ(value("SELECT title || '|' || updated_at || '|' || created_at FROM prompts"),
            "renamed|" + stamp(1) + "|" + stamp(0));
  ok("set_favorite", {{"id", id}, {"isFavorite", true}});  // tick 2
  EXPECT_EQ(value("SELECT is_favorite || '|' || updated_at FROM prompts"), "1|" + stamp(2));
  ok("set_favorite", {{"id", id}, {"isFavorite", false}});  // tick 3
  EXPECT_EQ(value("SELECT is_favorite FROM prompts"), "0");
  ok("set_prompt_project", {{"id", id}, {"projectId", "no-such-project"}});  // tick 4
  EXPECT_EQ(value("SELECT project_id || '|' || updated_at FROM prompts"), "no-such-project|" + stamp(4));
  ok("set_prompt_project", {{"id", id}, {"projectId", nullptr}});
  EXPECT_EQ(value("SELECT project_id IS NULL FROM prompts"), "1");
  ok("set_prompt_project", {{"id", id}, {"projectId", ""}});
  EXPECT_EQ(ok("list_prompts")[0]["project_id"], "");
  ok("set_prompt_project", {{"id", id}});  // no key: the same as null
  EXPECT_EQ(value("SELECT project_id IS NULL FROM prompts"), "1");
  EXPECT_EQ(value("SELECT raw_input FROM prompts"), "raw t");
}

// The three tables are joined in one UNION ALL. Projects has six columns against eight in the
// other two, so two empty columns pad it out.
TEST_F(Commands, ChangesOfAnUnknownIdAnswerNullAndChangeNothing) {
  new_prompt();
  new_project();
  new_template();
  const auto before = rows(
      "SELECT * FROM prompts UNION ALL SELECT *, '', '' FROM projects UNION ALL "
      "SELECT * FROM templates");
  const json calls = {{"rename_prompt", {{"id", "x"}, {"newTitle", "n"}}},
                      {"set_favorite", {{"id", "x"}, {"isFavorite", true}}},
                      {"set_prompt_project", {{"id", "x"}, {"projectId", "p"}}},
                      {"delete_prompt", {{"id", "x"}}},
                      {"rename_project", {{"id", "x"}, {"name", "n"}, {"description", "d"}}},
                      {"delete_project", {{"id", "x"}}},
                      {"set_template_favorite", {{"id", "x"}, {"isFavorite", true}}},
                      {"delete_template", {{"id", "x"}}}};
  // calls is a JSON object, so items() visits the commands in key order rather than as written.
  // The order doesn't matter, since none of them may change anything.
  for (const auto& [name, args] : calls.items()) EXPECT_EQ(ok(name, args), nullptr) << name;
  EXPECT_EQ(rows("SELECT * FROM prompts UNION ALL SELECT *, '', '' FROM projects UNION ALL SELECT * FROM templates"),
            before);
}

// Ticks run create 0, delete 1, rename 2, delete 3. Renaming a deleted prompt changes its title
// but not its flag, and each delete refreshes updated_at, ending at stamp(3).
TEST_F(Commands, DeletedRowsStayDeletedWhenChangedAgain) {
  const std::string prompt = new_prompt();
  ok("delete_prompt", {{"id", prompt}});
  ok("rename_prompt", {{"id", prompt}, {"newTitle", "still deleted"}});
  ok("delete_prompt", {{"id", prompt}});
  EXPECT_EQ(value("SELECT title || '|' || deleted || '|' || updated_at FROM prompts"), "still deleted|1|" + stamp(3));
  EXPECT_EQ(ok("list_prompts"), json::array());
}

// The prompt itself is only marked deleted, but its compiles are removed from the table; the other
// prompt's compile stays.
TEST_F(Commands, DeletePromptRemovesItsCompilesAndKeepsTheRow) {
  const std::string id = new_prompt();
  const std::string other = new_prompt("other");
  ok("save_compile", {{"promptId", id}, {"mode", "quick"}, {"compiledJson", "{}"}});
  ok("save_compile", {{"promptId", id}, {"mode", "master"}, {"compiledJson", "{}"}});
  ok("save_compile", {{"promptId", other}, {"mode", "quick"}, {"compiledJson", "{}"}});
  EXPECT_EQ(ok("delete_prompt", {{"id", id}}), nullptr);
  EXPECT_EQ(ok("list_compiles", {{"promptId", id}}), json::array());
  EXPECT_EQ(ok("list_compiles", {{"promptId", other}}).size(), 1u);
  EXPECT_EQ(value("SELECT deleted FROM prompts WHERE id = '" + id + "'"), "1");
}

// Neither mode nor compiled_json is checked, so an unknown mode and an empty body are saved as
// sent. The prompt took tick 0, so the first compile is stamped at tick 1 and the second at tick
// 2, which puts second before first in the list. Unknown ids answer null from get_compile and an
// empty array from list_compiles.
TEST_F(Commands, CompilesAreStoredAsSentAndListedNewestFirst) {
  const std::string id = new_prompt();  // tick 0
  const std::string body = R"({"domain":"x","userRequirements":[]})";
  const json first = ok("save_compile", {{"promptId", id}, {"mode", "quick"}, {"compiledJson", body}});
  const json second = ok("save_compile", {{"promptId", id}, {"mode", "not-a-mode"}, {"compiledJson", ""}});
  EXPECT_TRUE(std::regex_match(first["id"].get<std::string>(), kUuid));
  EXPECT_EQ(first, (json{{"id", first["id"]},
                         {"prompt_id", id},
                         {"mode", "quick"},
                         {"compiled_json", body},
                         {"created_at", stamp(1)}}));
  EXPECT_EQ(ok("list_compiles", {{"promptId", id}}), json::array({second, first}));
  EXPECT_EQ(ok("get_compile", {{"id", first["id"]}}), first);
  EXPECT_EQ(ok("get_compile", {{"id", "none"}}), nullptr);
  EXPECT_EQ(ok("list_compiles", {{"promptId", "none"}}), json::array());
  // The compile text travels as a JSON string, never as a nested object.
  EXPECT_NE(text_of(call("get_compile", {{"id", first["id"]}})).find(R"("compiled_json":"{\"domain\":\"x\")"),
            std::string::npos);
  EXPECT_EQ(value("SELECT updated_at FROM prompts"), stamp(0));  // saving leaves the prompt alone
}

// Compiles are found by prompt through the index, and compiles of equal times keep the order the table
// scan gave them: rows of other prompts in between, times repeated, inserted out of time order.
TEST_F(Commands, CompilesOfOnePromptAreFoundByIndexInTheScansOrder) {
  const std::string id = new_prompt();
  const std::string other = new_prompt();
  const char* const times[] = {"2025-02-01", "2025-01-01", "2025-02-01", "2025-03-01", "2025-01-01", "2025-02-01"};
  int n = 0;
  for (const char* time : times) {
    for (const std::string& owner : {id, other}) {
      exec("INSERT INTO compiles VALUES ('c" + std::to_string(n++) + "', '" + owner + "', 'quick', '{}', '" + time +
           "')");
    }
  }
  std::vector<std::string> listed;
  for (const json& compile : ok("list_compiles", {{"promptId", id}})) listed.push_back(compile["id"]);
  EXPECT_EQ(listed,
            rows("SELECT id FROM compiles NOT INDEXED WHERE prompt_id = '" + id + "' ORDER BY created_at DESC"));
  EXPECT_EQ(listed.size(), 6u);
  const std::string plan =
      rows("EXPLAIN QUERY PLAN SELECT * FROM compiles WHERE prompt_id = 'x' ORDER BY created_at DESC").front();
  EXPECT_NE(plan.find("USING INDEX compiles_by_prompt"), std::string::npos) << plan;
}

// prompt_id must match a stored prompt row. The refusal is SQLite's foreign key message and
// nothing is saved. A deleted prompt keeps its row, so saving to it still works.
TEST_F(Commands, CompilesNeedAStoredPromptDeletedOrNot) {
  EXPECT_EQ(err("save_compile", {{"promptId", "nobody"}, {"mode", "quick"}, {"compiledJson", "{}"}}),
            "FOREIGN KEY constraint failed");
  EXPECT_EQ(value("SELECT count(*) FROM compiles"), "0");
  const std::string id = new_prompt();
  ok("delete_prompt", {{"id", id}});
  EXPECT_TRUE(call("save_compile", {{"promptId", id}, {"mode", "quick"}, {"compiledJson", "{}"}}).ok());
}

// Keys match exactly and by case, so k and K are separate. Setting a key again replaces its single
// row. The value comes back as the same text, not as parsed JSON. Empty keys and empty values are
// both stored.
TEST_F(Commands, SettingsAreExactTextsPerExactKey) {
  EXPECT_EQ(ok("get_setting", {{"key", "never"}}), nullptr);
  ok("set_setting", {{"key", "empty"}, {"value", ""}});
  EXPECT_EQ(ok("get_setting", {{"key", "empty"}}), "");
  const std::string json_text = "{\"a\": [1, \"two\"],\n \"b\": null}";
  ok("set_setting", {{"key", "k"}, {"value", "first"}});
  ok("set_setting", {{"key", "k"}, {"value", json_text}});
  ok("set_setting", {{"key", "K"}, {"value", "upper"}});
  EXPECT_EQ(ok("get_setting", {{"key", "k"}}), json_text);
  EXPECT_EQ(ok("get_setting", {{"key", "K"}}), "upper");
  EXPECT_EQ(value("SELECT count(*) FROM settings WHERE key = 'k'"), "1");
  ok("set_setting", {{"key", ""}, {"value", "empty key"}});
  EXPECT_EQ(ok("get_setting", {{"key", ""}}), "empty key");
}

// Ticks run create 0, a second project of the same name 1, rename 2. Deleting the project clears
// project_id on all three members, the deleted prompt included, without changing any prompt's
// updated_at. A second delete refreshes the project's updated_at. Renaming does not bring the
// project back, so only the other project is listed.
TEST_F(Commands, ProjectsRenameTogetherAndDeleteDetachesPrompts) {
  const json project = ok("create_project", {{"name", ""}, {"description", ""}});  // tick 0
  EXPECT_EQ(project, (json{{"id", project["id"]},
                           {"name", ""},
                           {"description", ""},
                           {"created_at", stamp(0)},
                           {"updated_at", stamp(0)},
                           {"deleted", false}}));
  const std::string id = project["id"];
  EXPECT_NE(new_project(""), id);                                           // same name, another row
  ok("rename_project", {{"id", id}, {"name", "N"}, {"description", "D"}});  // tick 2
  EXPECT_EQ(value("SELECT name || description || '|' || updated_at FROM projects WHERE id = '" + id + "'"),
            "ND|" + stamp(2));

  std::vector<std::string> members;
  for (int i = 0; i < 3; ++i) {
    members.push_back(new_prompt("m" + std::to_string(i)));
    ok("set_prompt_project", {{"id", members.back()}, {"projectId", id}});
  }
  ok("delete_prompt", {{"id", members[2]}});
  const auto prompts_before = rows("SELECT id, updated_at FROM prompts ORDER BY id");
  ok("delete_project", {{"id", id}});
  EXPECT_EQ(value("SELECT count(*) FROM prompts WHERE project_id IS NOT NULL"), "0");
  EXPECT_EQ(rows("SELECT id, updated_at FROM prompts ORDER BY id"), prompts_before);
  const std::string deleted_at = value("SELECT updated_at FROM projects WHERE id = '" + id + "'");
  EXPECT_EQ(value("SELECT deleted FROM projects WHERE id = '" + id + "'"), "1");
  EXPECT_EQ(field(ok("list_projects"), "id").size(), 1u);
  ok("delete_project", {{"id", id}});
  EXPECT_GT(value("SELECT updated_at FROM projects WHERE id = '" + id + "'"), deleted_at);
  ok("rename_project", {{"id", id}, {"name", "back?"}, {"description", ""}});
  EXPECT_EQ(field(ok("list_projects"), "id").size(), 1u);
}

// Setting the favourite flag to the value it already has still counts as a change, so updated_at
// reaches tick 2. Deleting keeps the flag at 1, and a later change to a deleted template keeps it
// out of the list.
TEST_F(Commands, TemplatesKeepEmptyCategoryAndFavouriteFlagOnDelete) {
  const json created = ok("create_template", {{"title", ""}, {"category", ""}, {"body", ""}});
  EXPECT_EQ(created, (json{{"id", created["id"]},
                           {"title", ""},
                           {"category", ""},
                           {"body", ""},
                           {"is_favorite", false},
                           {"created_at", stamp(0)},
                           {"updated_at", stamp(0)},
                           {"deleted", false}}));
  const std::string id = created["id"];
  ok("set_template_favorite", {{"id", id}, {"isFavorite", true}});
  ok("set_template_favorite", {{"id", id}, {"isFavorite", true}});
  EXPECT_EQ(value("SELECT is_favorite || '|' || updated_at || '|' || category FROM templates"), "1|" + stamp(2) + "|");
  ok("delete_template", {{"id", id}});
  EXPECT_EQ(value("SELECT is_favorite || '|' || deleted || '|' || updated_at FROM templates"), "1|1|" + stamp(3));
  ok("set_template_favorite", {{"id", id}, {"isFavorite", false}});
  EXPECT_EQ(ok("list_templates"), json::array());
}

// prompt_count and project_count count rows not marked deleted, while compile_count counts every
// compile. live and gone both stay live, giving 2 prompts, and the compile of the synced deleted
// prompt makes 3 compiles. Comparing the exact text also fixes the key order of the answer.
TEST_F(Commands, StorageInfoCountsLiveRowsAndEveryCompile) {
  json info = ok("get_storage_info");
  EXPECT_EQ(info["db_size_bytes"], std::filesystem::file_size(path_.path));
  EXPECT_EQ(info["prompt_count"], 0);
  const std::string live = new_prompt();
  const std::string gone = new_prompt();
  ok("save_compile", {{"promptId", live}, {"mode", "quick"}, {"compiledJson", "{}"}});
  ok("save_compile", {{"promptId", gone}, {"mode", "quick"}, {"compiledJson", "{}"}});
  // Sync takes the record in its snake_case object form; project_id is left out, which reads as no
  // project.
  ok("upsert_prompt_from_sync", {{"prompt",
                                  {{"id", "synced-deleted"},
                                   {"title", ""},
                                   {"raw_input", ""},
                                   {"created_at", "c"},
                                   {"is_favorite", false},
                                   {"updated_at", "u"},
                                   {"deleted", true}}}});
  ok("insert_compile_from_sync", {{"compile",
                                   {{"id", "c-of-deleted"},
                                    {"prompt_id", "synced-deleted"},
                                    {"mode", "m"},
                                    {"compiled_json", "{}"},
                                    {"created_at", "c"}}}});
  ok("delete_project", {{"id", new_project()}});
  new_project();
  new_template();
  EXPECT_EQ(text_of(call("get_storage_info")),
            "{\"db_size_bytes\":" + std::to_string(std::filesystem::file_size(path_.path)) +
                ",\"prompt_count\":2,\"compile_count\":3,\"project_count\":1,\"template_count\":1}");
}

// The states reuse the open database but point at a file that does not exist; the size then reads
// as 0 instead of an error.
TEST_F(Commands, StorageInfoOfAnUnreadableFileIsZeroBytes) {
  const DbPath elsewhere{dir_.path() / "missing.sqlite3"};
  Answer answer = dispatch_command("get_storage_info", Payload{std::in_place_index<0>, json::object()},
                                   StoreStates{db_.get(), &elsewhere});
  ASSERT_TRUE(answer.ok()) << text_of(answer);
  EXPECT_EQ(json::parse(text_of(answer))["db_size_bytes"], 0);
}

// Every table empties, settings included. list_prompts_for_sync, which also lists deleted rows,
// comes back empty.
TEST_F(Commands, ClearLocalDataRemovesEveryRowOfEveryTable) {
  const std::string id = new_prompt();
  ok("save_compile", {{"promptId", id}, {"mode", "quick"}, {"compiledJson", "{}"}});
  ok("delete_prompt", {{"id", new_prompt()}});
  new_project();
  new_template();
  ok("set_setting", {{"key", "draft_new_prompt"}, {"value", "x"}});
  EXPECT_EQ(ok("clear_local_data"), nullptr);
  for (const char* table : {"prompts", "compiles", "projects", "templates", "settings"}) {
    EXPECT_EQ(value(std::string("SELECT count(*) FROM ") + table), "0") << table;
  }
  EXPECT_EQ(ok("get_setting", {{"key", "draft_new_prompt"}}), nullptr);
  EXPECT_EQ(ok("list_prompts_for_sync"), json::array());
}

// A trigger makes one step of a multi-statement command fail; the whole change must be rolled back.
struct RollbackCase {
  // The trigger runs as SQL before the command, which is then called with an id alone.
  const char* name;
  const char* trigger;
  const char* command;
};

class Rollbacks : public Commands, public ::testing::WithParamInterface<RollbackCase> {};

// All five tables get rows first, so a change left behind by any step before the failing one would
// show in the snapshot.
TEST_P(Rollbacks, FailingStepLeavesTheStoreAsItWas) {
  const std::string project = new_project();
  const std::string prompt = new_prompt();
  ok("set_prompt_project", {{"id", prompt}, {"projectId", project}});
  ok("save_compile", {{"promptId", prompt}, {"mode", "quick"}, {"compiledJson", "{}"}});
  new_template();
  ok("set_setting", {{"key", "k"}, {"value", "v"}});
  exec(GetParam().trigger);
  auto snapshot = [&] {
    std::vector<std::string> all;
    for (const char* table : {"prompts", "compiles", "projects", "templates", "settings"}) {
      for (auto& row : rows(std::string("SELECT * FROM ") + table)) all.push_back(row);
    }
    return all;
  };
  const auto before = snapshot();
  // delete_project gets the project's id; delete_prompt and clear_local_data get the prompt's.
  const std::string id = std::string(GetParam().command) == "delete_project" ? project : prompt;
  EXPECT_EQ(err(GetParam().command, {{"id", id}}), "refused by test");
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(call("list_prompts").ok());  // the lock is free and the connection out of the transaction
  EXPECT_TRUE(call("set_setting", {{"key", "after"}, {"value", "ok"}}).ok());
}

// Each trigger aborts a different step: marking the prompt deleted, removing its compiles, marking
// the project deleted, or emptying settings.
INSTANTIATE_TEST_SUITE_P(
    Transactions, Rollbacks,
    ::testing::Values(
        RollbackCase{"delete_prompt_update",
                     "CREATE TRIGGER t BEFORE UPDATE OF deleted ON prompts BEGIN SELECT RAISE(ABORT, 'refused by "
                     "test'); END;",
                     "delete_prompt"},
        RollbackCase{"delete_prompt_delete",
                     "CREATE TRIGGER t BEFORE DELETE ON compiles BEGIN SELECT RAISE(ABORT, 'refused by test'); END;",
                     "delete_prompt"},
        RollbackCase{"delete_project_update",
                     "CREATE TRIGGER t BEFORE UPDATE OF deleted ON projects BEGIN SELECT RAISE(ABORT, 'refused by "
                     "test'); END;",
                     "delete_project"},
        RollbackCase{"clear_local_data_settings",
                     "CREATE TRIGGER t BEFORE DELETE ON settings BEGIN SELECT RAISE(ABORT, 'refused by test'); END;",
                     "clear_local_data"}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows written by another tool: values of the wrong storage class or bytes that are not UTF-8.
struct ForeignRowCase {
  const char* name;
  const char* insert;
  const char* command;
  const char* error;
};

class ForeignRows : public Commands, public ::testing::WithParamInterface<ForeignRowCase> {};

// One argument object carries promptId, id and key, so the same call serves every command in the
// list.
TEST_P(ForeignRows, AnswerTheReadErrorAloneNeverAPartialList) {
  new_prompt();
  new_project();
  new_template();
  exec(GetParam().insert);
  EXPECT_EQ(err(GetParam().command, {{"promptId", "p"}, {"id", "c"}, {"key", "k"}}), GetParam().error);
}

// The inserted rows bypass the commands. Type errors give the column's index in the read and its
// name, such as title at 1 and project_id at 5 in prompts. UTF-8 errors give the byte offset
// inside the text.
INSTANTIATE_TEST_SUITE_P(
    ColumnReads, ForeignRows,
    ::testing::Values(
        ForeignRowCase{"blob_title",
                       "INSERT INTO prompts (id, title, raw_input, created_at) VALUES ('z', X'00', 'r', '0')",
                       "list_prompts", "Invalid column type Blob at index: 1, name: title"},
        ForeignRowCase{"text_favourite",
                       "INSERT INTO prompts (id, title, raw_input, created_at, is_favorite) "
                       "VALUES ('z', 't', 'r', '0', 'yes')",
                       "list_prompts_for_sync", "Invalid column type Text at index: 4, name: is_favorite"},
        ForeignRowCase{"blob_project",
                       "INSERT INTO prompts (id, title, raw_input, created_at, project_id) "
                       "VALUES ('z', 't', 'r', '0', X'05')",
                       "list_prompts", "Invalid column type Blob at index: 5, name: project_id"},
        ForeignRowCase{"real_deleted",
                       "INSERT INTO projects (id, name, created_at, deleted) VALUES ('z', 'n', '0', 0.5)",
                       "list_projects_for_sync", "Invalid column type Real at index: 5, name: deleted"},
        ForeignRowCase{"bad_utf8_name",
                       "INSERT INTO projects (id, name, created_at) VALUES ('z', CAST(X'41FF42' AS TEXT), '0')",
                       "list_projects",
                       "Conversion error from type Text at index: 1, invalid utf-8 sequence of 1 "
                       "bytes from index 1"},
        ForeignRowCase{"truncated_utf8_body",
                       "INSERT INTO templates (id, title, body, created_at) VALUES ('z', 't', CAST(X'41E282' AS "
                       "TEXT), '0')",
                       "list_templates",
                       "Conversion error from type Text at index: 3, incomplete utf-8 byte "
                       "sequence from index 1"},
        ForeignRowCase{"blob_body", "INSERT INTO templates (id, title, body, created_at) VALUES ('z', 't', X'01', '0')",
                       "list_templates_for_sync", "Invalid column type Blob at index: 3, name: body"},
        ForeignRowCase{"integer_compile_mode",
                       "INSERT INTO prompts (id, title, raw_input, created_at) VALUES ('p', 't', 'r', '0');"
                       "INSERT INTO compiles VALUES ('c', 'p', X'02', '{}', '0')",
                       "list_compiles", "Invalid column type Blob at index: 2, name: mode"},
        ForeignRowCase{"blob_compile_json",
                       "INSERT INTO prompts (id, title, raw_input, created_at) "
                       "VALUES ('p', 't', 'r', '0'); INSERT INTO compiles VALUES ('c', 'p', 'm', X'03', '0')",
                       "get_compile", "Invalid column type Blob at index: 3, name: compiled_json"},
        ForeignRowCase{"blob_setting", "INSERT INTO settings VALUES ('k', X'04')", "get_setting",
                       "Invalid column type Blob at index: 0, name: value"}),
    [](const auto& info) { return std::string(info.param.name); });

// Any nonzero stored flag reads as true, negatives included. list_prompts_for_sync includes
// deleted rows and puts created_at '1' before '0', so a comes first and b second.
TEST_F(Commands, StoredFlagsOtherThanZeroReadAsTrue) {
  exec(
      "INSERT INTO prompts (id, title, raw_input, created_at, is_favorite, deleted) VALUES ('a', 't', 'r', '1', 2, 0);"
      "INSERT INTO prompts (id, title, raw_input, created_at, is_favorite, deleted) VALUES ('b', 't', 'r', '0', -1, "
      "5)");
  const json all = ok("list_prompts_for_sync");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]["is_favorite"], true);
  EXPECT_EQ(all[1]["is_favorite"], true);
  EXPECT_EQ(all[1]["deleted"], true);
}

}  // namespace
}  // namespace korvanta::store::testing
