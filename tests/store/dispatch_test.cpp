// The command frame: name matching, missing states, argument errors in reading order, the poisoned lock.
#include <gtest/gtest.h>

#include <stdexcept>

#include "store/testing.h"
#include "store_fixture.h"

namespace korvanta::store::testing {
namespace {

using nlohmann::json;

// The twenty-eight names the store must accept; the tests below also run each one against empty
// states to check that every command reports the missing `state` field.
const char* const kCommands[] = {"list_prompts",
                                 "create_prompt",
                                 "rename_prompt",
                                 "set_favorite",
                                 "set_prompt_project",
                                 "delete_prompt",
                                 "save_compile",
                                 "list_compiles",
                                 "get_compile",
                                 "get_setting",
                                 "set_setting",
                                 "create_project",
                                 "rename_project",
                                 "list_projects",
                                 "delete_project",
                                 "create_template",
                                 "list_templates",
                                 "set_template_favorite",
                                 "delete_template",
                                 "get_storage_info",
                                 "clear_local_data",
                                 "list_prompts_for_sync",
                                 "list_projects_for_sync",
                                 "list_templates_for_sync",
                                 "upsert_prompt_from_sync",
                                 "upsert_project_from_sync",
                                 "upsert_template_from_sync",
                                 "insert_compile_from_sync"};

TEST(CommandNames, ExactlyTheTwentyEightAreCommands) {
  for (const char* name : kCommands) EXPECT_TRUE(is_store_command(name)) << name;
  // Near misses show that matching is exact: a change of case, a trailing space, a singular form,
  // a seventeen-byte name, the empty name and a name from outside the store are all refused.
  for (const char* name : {"List_prompts", "list_prompts ", "list_prompt", "abcdefghijklmnopq", "", "plugin:fs|read"}) {
    EXPECT_FALSE(is_store_command(name)) << name;
  }
}

TEST(CommandNames, UnknownNameIsNotFoundWithTheNameAsSent) {
  const StoreStates none;
  for (std::string_view name : {"list_prompts ", "LIST_PROMPTS", "seventeen_bytes__"}) {
    // The reply repeats the name byte for byte, trailing space and capitals included, and comes
    // before any state is looked at, since `none` holds no states.
    Answer answer = dispatch_command(name, Payload{std::in_place_index<0>, json::object()}, none);
    EXPECT_FALSE(answer.ok());
    EXPECT_EQ(text_of(answer), "Command " + std::string(name) + " not found");
  }
}

TEST(CommandFrame, MissingStatesAreNamedByKeyAndCommand) {
  const Payload payload{std::in_place_index<0>, json::object()};
  for (const char* name : kCommands) {
    // Even commands whose required keys are absent from the empty payload report the missing
    // `state` field, so the frame checks states before it reads any argument.
    Answer answer = dispatch_command(name, payload, StoreStates{});
    EXPECT_FALSE(answer.ok());
    EXPECT_EQ(text_of(answer), "state not managed for field `state` on command `" + std::string(name) +
                                   "`. You must call `.manage()` before using this command");
  }
}

class FrameTest : public StoreTest {};

TEST_F(FrameTest, StorageInfoNeedsTheDbPathState) {
  // The database state is present but the second state is null, so the refusal names the `dbPath`
  // key instead of `state`.
  Answer answer = dispatch_command("get_storage_info", Payload{std::in_place_index<0>, json::object()},
                                   StoreStates{db_.get(), nullptr});
  EXPECT_EQ(text_of(answer),
            "state not managed for field `dbPath` on command `get_storage_info`. You must call `.manage()` before "
            "using this command");
}

// One refused call: the command, its arguments as sent, and the whole expected error text.
struct ArgumentCase {
  const char* command;
  json args;
  const char* error;
};

class ArgumentErrors : public FrameTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(ArgumentErrors, RefuseTheFirstKeyInOrderAndChangeNothing) {
  // Snapshot of both tables in one result; the templates columns are listed so that their count
  // matches the eight columns of prompts, which UNION ALL requires.
  const auto before = rows(
      "SELECT * FROM prompts UNION ALL SELECT id, title, category, body, is_favorite, "
      "created_at, updated_at, deleted FROM templates");
  EXPECT_EQ(err(GetParam().command, GetParam().args), GetParam().error);
  EXPECT_EQ(rows("SELECT * FROM prompts UNION ALL SELECT id, title, category, body, is_favorite, created_at, "
                 "updated_at, deleted FROM templates"),
            before);
}

// Where two keys are wrong, as in create_template with a null category and a numeric body, only
// the first in reading order is named; an array payload has no keys, so it reads as a missing
// title.
INSTANTIATE_TEST_SUITE_P(
    Reasons, ArgumentErrors,
    ::testing::Values(
        ArgumentCase{"delete_prompt", json::object(),
                     "invalid args `id` for command `delete_prompt`: command delete_prompt missing required key id"},
        ArgumentCase{"set_favorite", json{{"id", "p"}, {"isFavorite", 1}},
                     "invalid args `isFavorite` for command `set_favorite`: invalid type: integer `1`, expected a "
                     "boolean"},
        ArgumentCase{"set_favorite", json{{"id", "p"}, {"isFavorite", "true"}},
                     "invalid args `isFavorite` for command `set_favorite`: invalid type: string \"true\", expected "
                     "a boolean"},
        ArgumentCase{"create_template", json{{"category", "c"}},
                     "invalid args `title` for command `create_template`: command create_template missing required "
                     "key title"},
        ArgumentCase{"create_template", json{{"title", "t"}, {"category", nullptr}, {"body", 3}},
                     "invalid args `category` for command `create_template`: invalid type: null, expected a string"},
        ArgumentCase{"set_setting", json{{"key", "k"}},
                     "invalid args `value` for command `set_setting`: command set_setting missing required key value"},
        ArgumentCase{"set_setting", json{{"key", 5}, {"value", "v"}},
                     "invalid args `key` for command `set_setting`: invalid type: integer `5`, expected a string"},
        ArgumentCase{"set_prompt_project", json{{"id", "p"}, {"projectId", 5}},
                     "invalid args `projectId` for command `set_prompt_project`: invalid type: integer `5`, "
                     "expected a string"},
        ArgumentCase{"create_prompt", json::array({"t", "r"}),
                     "invalid args `title` for command `create_prompt`: command create_prompt missing required key "
                     "title"},
        ArgumentCase{"upsert_prompt_from_sync", json{{"prompt", nullptr}},
                     "invalid args `prompt` for command `upsert_prompt_from_sync`: invalid type: null, expected "
                     "struct Prompt"},
        ArgumentCase{"upsert_template_from_sync", json::object(),
                     "invalid args `template` for command `upsert_template_from_sync`: command "
                     "upsert_template_from_sync missing required key template"},
        ArgumentCase{"insert_compile_from_sync", json{{"compile", json::object()}},
                     "invalid args `compile` for command `insert_compile_from_sync`: missing field `id`"}));

TEST_F(FrameTest, BytesPayloadIsRefusedAtTheFirstKeyAndIgnoredWithoutKeys) {
  // Index 1 of the payload variant holds raw bytes instead of JSON.
  const Payload bytes{std::in_place_index<1>, std::vector<std::uint8_t>{1, 2, 3}};
  Answer refused = dispatch_command("rename_prompt", bytes, states_);
  EXPECT_EQ(text_of(refused),
            "invalid args `id` for command `rename_prompt`: command rename_prompt expected a value for key id but "
            "the IPC call used a bytes payload");
  // list_prompts reads no keys, so the bytes are never examined and the call answers with an empty
  // list.
  Answer listed = dispatch_command("list_prompts", bytes, states_);
  EXPECT_TRUE(listed.ok());
  EXPECT_EQ(text_of(listed), "[]");
}

TEST_F(FrameTest, ExtraKeysStateIncludedAreIgnored) {
  // Unknown keys, even one named like the `state` field, are skipped and the prompt is still
  // created.
  json created = ok("create_prompt", {{"title", "t"}, {"rawInput", "r"}, {"state", 1}, {"other", {1, 2}}});
  EXPECT_EQ(created["title"], "t");
}

TEST_F(FrameTest, FailedStatementLeavesTheLockFree) {
  // A statement that fails with an ordinary error must release the lock without poisoning it,
  // which the next command's success shows.
  EXPECT_EQ(err("save_compile", {{"promptId", "none"}, {"mode", "m"}, {"compiledJson", "{}"}}),
            "FOREIGN KEY constraint failed");
  EXPECT_EQ(ok("list_prompts"), json::array());
}

TEST_F(FrameTest, PoisonedLockRefusesEveryLaterCommandWithoutTouchingTheDatabase) {
  ok("set_setting", {{"key", "k"}, {"value", "v"}});
  // A throw inside the locked section leaves through run_locked_for_testing and marks the lock
  // poisoned for every later caller.
  EXPECT_THROW(run_locked_for_testing(*db_, [](sqlite3*) -> Status { throw std::runtime_error("fault"); }),
               std::runtime_error);
  // One command from each kind of work (reads, writes, the full clear and the storage report);
  // each must get the same refusal.
  const json args_by_command = {{"get_setting", {{"key", "k"}}},
                                {"set_setting", {{"key", "k"}, {"value", "w"}}},
                                {"create_prompt", {{"title", "t"}, {"rawInput", "r"}}},
                                {"clear_local_data", json::object()},
                                {"list_prompts", json::object()},
                                {"get_storage_info", json::object()}};
  for (const auto& [name, args] : args_by_command.items()) {
    EXPECT_EQ(err(name, args), "poisoned lock: another task failed inside") << name;
  }
  // Argument errors still come first: the frame reads arguments before it takes the lock.
  EXPECT_EQ(err("get_setting"),
            "invalid args `key` for command `get_setting`: command get_setting missing required key key");
  // The earlier value survives and no prompt exists, so none of the refused writes,
  // clear_local_data included, reached the database.
  EXPECT_EQ(value("SELECT value FROM settings WHERE key = 'k'"), "v");
  EXPECT_EQ(value("SELECT count(*) FROM prompts"), "0");
}

// A clock that throws on every read, used to raise a fault in the middle of a command.
struct FailingClock final : ClockSource {
  UtcTime now() override { throw std::runtime_error("clock stopped"); }
};

TEST_F(FrameTest, FaultInsideACommandIsAnsweredAndPoisonsTheLock) {
  // The clock belongs to the database state, so every later command through states_ reads time
  // from it.
  set_clock_for_testing(*db_, std::make_unique<FailingClock>());
  // A fault thrown inside a command is answered as "command <name> failed: <cause>" and does not
  // escape dispatch.
  EXPECT_EQ(err("create_project", {{"name", "n"}, {"description", "d"}}),
            "command create_project failed: clock stopped");
  // That same fault has poisoned the lock, so an unrelated read is refused afterwards.
  EXPECT_EQ(err("list_projects"), "poisoned lock: another task failed inside");
  // No project row was left behind by the failed create.
  EXPECT_EQ(value("SELECT count(*) FROM projects"), "0");
}

}  // namespace
}  // namespace korvanta::store::testing
