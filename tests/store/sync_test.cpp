// Synchronisation: lists with tombstones, and the merge rule (strictly greater updated_at text wins,
// created_at never replaced, a compile inserted only when its id is new).
#include <gtest/gtest.h>

#include "store_fixture.h"

namespace korvanta::store::testing {
namespace {

using nlohmann::json;

// Derives every other text field from title, so two records with the same id differ in all of
// them. For example, title "old" gives raw_input "raw old", created_at "C-old" and project_id
// "proj-old".
json prompt(const std::string& id, const std::string& updated_at, const std::string& title = "t") {
  return {{"id", id},
          {"title", title},
          {"raw_input", "raw " + title},
          {"created_at", "C-" + title},
          {"is_favorite", false},
          {"project_id", "proj-" + title},
          {"updated_at", updated_at},
          {"deleted", false}};
}

// Same scheme for projects: name "old" gives description "d-old" and created_at "C-old".
json project(const std::string& id, const std::string& updated_at, const std::string& name = "n") {
  return {{"id", id},
          {"name", name},
          {"description", "d-" + name},
          {"created_at", "C-" + name},
          {"updated_at", updated_at},
          {"deleted", false}};
}

// Same scheme for templates, with category "c-" and body "b-" prefixes.
json template_(const std::string& id, const std::string& updated_at, const std::string& title = "t") {
  return {{"id", id},
          {"title", title},
          {"category", "c-" + title},
          {"body", "b-" + title},
          {"is_favorite", false},
          {"created_at", "C-" + title},
          {"updated_at", updated_at},
          {"deleted", false}};
}

class Sync : public StoreTest {};

// One merge case, played on each of the three upserts.
struct MergeCase {
  const char* name;
  const char* stored_updated_at;
  const char* incoming_updated_at;
  // Whether the sync list must show the incoming record, apart from its created_at, after both
  // upserts.
  bool incoming_wins;
};

class MergeRule : public Sync, public ::testing::WithParamInterface<MergeCase> {};

// For each record kind, stores a record, then upserts one with the same id, new text in every
// field and deleted set. The sync list must then hold exactly one row, either the incoming or the
// stored version.
TEST_P(MergeRule, IncomingRowWinsOnlyWithAGreaterUpdatedAtText) {
  const MergeCase& c = GetParam();
  struct Kind {
    const char* command;
    const char* key;
    const char* list;
    std::function<json(const std::string&, const std::string&, const std::string&)> make;
  };
  const Kind kinds[] = {{"upsert_prompt_from_sync", "prompt", "list_prompts_for_sync", prompt},
                        {"upsert_project_from_sync", "project", "list_projects_for_sync", project},
                        {"upsert_template_from_sync", "template", "list_templates_for_sync", template_}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.command);
    const json stored = kind.make("same-id", c.stored_updated_at, "old");
    json incoming = kind.make("same-id", c.incoming_updated_at, "new");
    // Setting deleted checks that the tombstone flag is merged with the text fields, and that sync
    // lists still show deleted rows.
    incoming["deleted"] = true;
    // Each successful upsert answers JSON null, whether or not it changed the row.
    EXPECT_EQ(ok(kind.command, {{kind.key, stored}}), nullptr);
    EXPECT_EQ(ok(kind.command, {{kind.key, incoming}}), nullptr);
    json expected = c.incoming_wins ? incoming : stored;
    expected["created_at"] = stored["created_at"];  // never replaced
    EXPECT_EQ(ok(kind.list), json::array({expected}));
  }
}

// updated_at is compared as text and must be strictly greater. "equal" loses. In "older", "00+" is
// smaller than "00.250" because '+' sorts before '.'. "letter_z" wins because 'Z' sorts after '.',
// even though it is the earlier instant. The empty text is less than "0", and less than any stored
// text.
INSTANTIATE_TEST_SUITE_P(
    Texts, MergeRule,
    ::testing::Values(MergeCase{"newer", "2025-03-01T09:15:00+00:00", "2025-03-01T09:15:01+00:00", true},
                      MergeCase{"equal", "2025-03-01T09:15:00+00:00", "2025-03-01T09:15:00+00:00", false},
                      MergeCase{"older", "2025-03-01T09:15:00.250+00:00", "2025-03-01T09:15:00+00:00", false},
                      // Compared as text, not as instants: 'Z' sorts after '+' and '.'.
                      MergeCase{"letter_z", "2025-03-01T09:15:00.999+00:00", "2025-03-01T09:15:00Z", true},
                      MergeCase{"empty_incoming", "2025-03-01T09:15:00+00:00", "", false},
                      MergeCase{"empty_stored", "", "0", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sync, NewRowsAreInsertedWithAllTheirFields) {
  // A new id is inserted whatever its updated_at, even empty, because the updated_at condition
  // applies only on conflict.
  json incoming = prompt("not-a-uuid", "", "x");
  incoming["deleted"] = true;
  incoming["is_favorite"] = true;
  ok("upsert_prompt_from_sync", {{"prompt", incoming}});  // empty updated_at still inserts a new id
  EXPECT_EQ(ok("list_prompts_for_sync"), json::array({incoming}));
  // The deleted row shows in the sync list but not in list_prompts.
  EXPECT_EQ(ok("list_prompts"), json::array());
}

TEST_F(Sync, NewerPromptReplacesRawInputAndClearsAMissingProject) {
  ok("upsert_prompt_from_sync", {{"prompt", prompt("p", "1", "old")}});
  json incoming = prompt("p", "2", "new");
  // With project_id absent, the winning update stores NULL, so (project_id IS NULL) reads 1, while
  // created_at keeps "C-old".
  incoming.erase("project_id");
  ok("upsert_prompt_from_sync", {{"prompt", incoming}});
  EXPECT_EQ(value("SELECT raw_input || '|' || (project_id IS NULL) || '|' || created_at FROM prompts"),
            "raw new|1|C-old");
}

TEST_F(Sync, ArrayFormIsAcceptedToo) {
  // Array fields are taken by position, in the same order as the object keys the list returns.
  ok("upsert_project_from_sync", {{"project", json::array({"j", "n", "d", "c", "u", false})}});
  EXPECT_EQ(ok("list_projects_for_sync"), json::array({{{"id", "j"},
                                                        {"name", "n"},
                                                        {"description", "d"},
                                                        {"created_at", "c"},
                                                        {"updated_at", "u"},
                                                        {"deleted", false}}}));
}

// Sync tombstones change only their own row. Unlike delete_prompt and delete_project, the compile
// is kept and the prompt stays linked to project j.
TEST_F(Sync, DeletedIncomingRowsTouchNoOtherRow) {
  ok("upsert_project_from_sync", {{"project", project("j", "1")}});
  json member = prompt("p", "1");
  member["project_id"] = "j";
  ok("upsert_prompt_from_sync", {{"prompt", member}});
  ok("insert_compile_from_sync",
     {{"compile", {{"id", "c"}, {"prompt_id", "p"}, {"mode", "m"}, {"compiled_json", "{}"}, {"created_at", "t"}}}});
  json gone = prompt("p", "2");
  gone["deleted"] = true;
  gone["project_id"] = "j";
  ok("upsert_prompt_from_sync", {{"prompt", gone}});
  json gone_project = project("j", "2");
  gone_project["deleted"] = true;
  ok("upsert_project_from_sync", {{"project", gone_project}});
  EXPECT_EQ(value("SELECT count(*) FROM compiles"), "1");
  EXPECT_EQ(value("SELECT project_id FROM prompts"), "j");
  // A newer live copy brings a deleted row back.
  ok("upsert_prompt_from_sync", {{"prompt", prompt("p", "3")}});
  EXPECT_EQ(ok("list_prompts").size(), 1u);
}

TEST_F(Sync, CompileIsInsertedOnlyWhenItsIdIsNew) {
  ok("upsert_prompt_from_sync", {{"prompt", prompt("p", "1")}});
  const json compile = {
      {"id", "c"}, {"prompt_id", "p"}, {"mode", "quick"}, {"compiled_json", "{\"a\":1}"}, {"created_at", "then"}};
  ok("insert_compile_from_sync", {{"compile", compile}});
  json different = compile;
  different["mode"] = "master";
  different["compiled_json"] = "{}";
  // The same id with other content is ignored and still answers null, so the list keeps the first
  // compile unchanged.
  EXPECT_EQ(ok("insert_compile_from_sync", {{"compile", different}}), nullptr);
  EXPECT_EQ(ok("list_compiles", {{"promptId", "p"}}), json::array({compile}));
  json orphan = compile;
  orphan["id"] = "c2";
  orphan["prompt_id"] = "nobody";
  // The store's connection enforces foreign keys, so a compile naming an unknown prompt fails and
  // the count stays 1.
  EXPECT_EQ(err("insert_compile_from_sync", {{"compile", orphan}}), "FOREIGN KEY constraint failed");
  EXPECT_EQ(value("SELECT count(*) FROM compiles"), "1");
}

// Each create takes its time from the ticking clock, so the second template gets the later
// created_at and is listed first, deleted or not.
TEST_F(Sync, ListsCarryEveryRowNewestCreatedFirst) {
  for (const char* list : {"list_prompts_for_sync", "list_projects_for_sync", "list_templates_for_sync"}) {
    EXPECT_EQ(ok(list), json::array());
  }
  ok("create_template", {{"title", "a"}, {"category", "c"}, {"body", "b"}});
  const json second = ok("create_template", {{"title", "b"}, {"category", "c"}, {"body", "b"}});
  ok("delete_template", {{"id", second["id"]}});
  const json listed = ok("list_templates_for_sync");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]["title"], "b");
  EXPECT_EQ(listed[0]["deleted"], true);
  EXPECT_EQ(listed[1]["title"], "a");
}

TEST_F(Sync, BooleansMustBeJsonBooleans) {
  json record = template_("t", "1");
  // The integer 1 does not read as a boolean, so the argument is rejected and nothing is inserted.
  record["deleted"] = 1;
  EXPECT_EQ(err("upsert_template_from_sync", {{"template", record}}),
            "invalid args `template` for command `upsert_template_from_sync`: invalid type: integer `1`, expected "
            "a boolean");
  EXPECT_EQ(value("SELECT count(*) FROM templates"), "0");
}

}  // namespace
}  // namespace korvanta::store::testing
