// Opening the file: the tables and columns of a fresh file, every older shape brought up to date, and
// the fatal paths (checked in a child process: exit code 101 and the step's message).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "store/sqlite_helpers.h"
#include "store/store.h"
#include "store/testing.h"
#include "store_fixture.h"

namespace korvanta::store::testing {
namespace {

const char* const kPromptColumns = "id,title,raw_input,created_at,is_favorite,project_id,updated_at,deleted";
const char* const kProjectColumns = "id,name,description,created_at,updated_at,deleted";
const char* const kTemplateColumns = "id,title,category,body,is_favorite,created_at,updated_at,deleted";
const char* const kCompileColumns = "id,prompt_id,mode,compiled_json,created_at";

std::string columns(SideConnection& side, const std::string& table) {
  std::string joined;
  for (const auto& name : side.rows("SELECT name FROM pragma_table_info('" + table + "')")) {
    if (!joined.empty()) joined += ',';
    joined += name;
  }
  return joined;
}

std::unique_ptr<DbState> open_or_fail(const std::filesystem::path& file) {
  Result<std::unique_ptr<DbState>> opened = try_open_database(file);
  EXPECT_TRUE(opened.ok()) << opened.status().message();
  return opened.ok() ? std::move(opened).value() : nullptr;
}

TEST(OpenDatabase, FreshFileInMissingFoldersHasEveryTableWithColumnsInOrder) {
  TempDir dir;
  const auto file = dir.path() / "a" / "b" / "c" / "quorvel.sqlite3";
  auto db = open_or_fail(file);
  ASSERT_TRUE(std::filesystem::exists(file));
  SideConnection side(file);
  EXPECT_EQ(columns(side, "prompts"), kPromptColumns);
  EXPECT_EQ(columns(side, "projects"), kProjectColumns);
  EXPECT_EQ(columns(side, "templates"), kTemplateColumns);
  EXPECT_EQ(columns(side, "compiles"), kCompileColumns);
  EXPECT_EQ(columns(side, "settings"), "key,value");
  // Besides the primary keys' own, one index: compiles by prompt.
  EXPECT_EQ(side.rows("SELECT name || ' ' || sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"),
            std::vector<std::string>{"compiles_by_prompt CREATE INDEX compiles_by_prompt ON compiles (prompt_id)"});
}

// Older shapes of the file, each with rows in it, and what the opening must leave.
struct OlderShape {
  const char* name;
  const char* setup;
  std::vector<std::string> prompts;    // id|is_favorite|project_id|updated_at|deleted after opening
  std::vector<std::string> projects;   // id|updated_at|deleted
  std::vector<std::string> templates;  // id|updated_at|deleted
};

const char* const kOldest = R"(
  CREATE TABLE prompts (id TEXT PRIMARY KEY, title TEXT NOT NULL, raw_input TEXT NOT NULL, created_at TEXT NOT NULL);
  CREATE TABLE compiles (id TEXT PRIMARY KEY, prompt_id TEXT NOT NULL REFERENCES prompts(id),
    mode TEXT NOT NULL DEFAULT 'architect', compiled_json TEXT NOT NULL, created_at TEXT NOT NULL);
  CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE projects (id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL DEFAULT '',
    created_at TEXT NOT NULL);
  CREATE TABLE templates (id TEXT PRIMARY KEY, title TEXT NOT NULL, category TEXT NOT NULL DEFAULT 'general',
    body TEXT NOT NULL, is_favorite INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL);
)";

const char* const kOldRows = R"(
  INSERT INTO prompts (id, title, raw_input, created_at) VALUES ('p1', 't', 'r', 'P-CREATED');
  INSERT INTO projects (id, name, created_at) VALUES ('j1', 'n', 'J-CREATED');
  INSERT INTO templates (id, title, body, created_at) VALUES ('t1', 't', 'b', 'T-CREATED');
)";

class OlderShapes : public ::testing::TestWithParam<OlderShape> {};

TEST_P(OlderShapes, GainMissingColumnsAndBackfillOnlyWhenAddingUpdatedAt) {
  const OlderShape& shape = GetParam();
  TempDir dir;
  const auto file = dir.path() / "quorvel.sqlite3";
  {
    SideConnection side(file);
    side.exec(kOldest);
    side.exec(shape.setup);
    side.exec(kOldRows);
  }
  auto db = open_or_fail(file);
  SideConnection side(file);
  EXPECT_EQ(side.rows("SELECT id, is_favorite, coalesce(project_id, 'NULL'), updated_at, deleted FROM prompts"),
            shape.prompts);
  EXPECT_EQ(side.rows("SELECT id, updated_at, deleted FROM projects"), shape.projects);
  EXPECT_EQ(side.rows("SELECT id, updated_at, deleted FROM templates"), shape.templates);
  // Migrated columns stand after the older ones in the order the migrations add them.
  EXPECT_EQ(columns(side, "prompts"), kPromptColumns);
  EXPECT_EQ(columns(side, "projects"), kProjectColumns);
  EXPECT_EQ(columns(side, "templates"), kTemplateColumns);
}

INSTANTIATE_TEST_SUITE_P(
    Migrations, OlderShapes,
    ::testing::Values(OlderShape{"oldest", "", {"p1|0|NULL|P-CREATED|0"}, {"j1|J-CREATED|0"}, {"t1|T-CREATED|0"}},
                      OlderShape{"with_is_favorite",
                                 "ALTER TABLE prompts ADD COLUMN is_favorite INTEGER NOT NULL DEFAULT 0;",
                                 {"p1|0|NULL|P-CREATED|0"},
                                 {"j1|J-CREATED|0"},
                                 {"t1|T-CREATED|0"}},
                      OlderShape{"with_project_id",
                                 "ALTER TABLE prompts ADD COLUMN is_favorite INTEGER NOT NULL DEFAULT 0;"
                                 "ALTER TABLE prompts ADD COLUMN project_id TEXT;",
                                 {"p1|0|NULL|P-CREATED|0"},
                                 {"j1|J-CREATED|0"},
                                 {"t1|T-CREATED|0"}},
                      // updated_at already there (rows hold ""): no backfill for that table, only for the others.
                      OlderShape{"prompts_with_updated_at",
                                 "ALTER TABLE prompts ADD COLUMN is_favorite INTEGER NOT NULL DEFAULT 0;"
                                 "ALTER TABLE prompts ADD COLUMN project_id TEXT;"
                                 "ALTER TABLE prompts ADD COLUMN updated_at TEXT NOT NULL DEFAULT '';",
                                 {"p1|0|NULL||0"},
                                 {"j1|J-CREATED|0"},
                                 {"t1|T-CREATED|0"}},
                      OlderShape{"all_with_updated_at",
                                 "ALTER TABLE prompts ADD COLUMN is_favorite INTEGER NOT NULL DEFAULT 0;"
                                 "ALTER TABLE prompts ADD COLUMN project_id TEXT;"
                                 "ALTER TABLE prompts ADD COLUMN updated_at TEXT NOT NULL DEFAULT '';"
                                 "ALTER TABLE projects ADD COLUMN updated_at TEXT NOT NULL DEFAULT '';"
                                 "ALTER TABLE templates ADD COLUMN updated_at TEXT NOT NULL DEFAULT '';",
                                 {"p1|0|NULL||0"},
                                 {"j1||0"},
                                 {"t1||0"}},
                      OlderShape{"prompts_with_deleted",
                                 "ALTER TABLE prompts ADD COLUMN is_favorite INTEGER NOT NULL DEFAULT 0;"
                                 "ALTER TABLE prompts ADD COLUMN project_id TEXT;"
                                 "ALTER TABLE prompts ADD COLUMN updated_at TEXT NOT NULL DEFAULT '';"
                                 "ALTER TABLE prompts ADD COLUMN deleted INTEGER NOT NULL DEFAULT 0;",
                                 {"p1|0|NULL||0"},
                                 {"j1|J-CREATED|0"},
                                 {"t1|T-CREATED|0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenDatabase, SecondOpeningChangesNothing) {
  TempDir dir;
  const auto file = dir.path() / "quorvel.sqlite3";
  auto first = open_or_fail(file);
  {
    SideConnection side(file);
    side.exec("INSERT INTO prompts (id, title, raw_input, created_at, updated_at) VALUES ('p', 't', 'r', 'c', '')");
  }
  first.reset();
  auto read_all = [&] {
    SideConnection side(file);
    auto all = side.rows("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    for (auto& row : side.rows("SELECT * FROM prompts")) all.push_back(row);
    all.push_back(side.value("PRAGMA data_version"));
    return all;
  };
  const auto before = read_all();
  const auto changes_before = std::filesystem::last_write_time(file);
  auto second = open_or_fail(file);
  second.reset();
  EXPECT_EQ(read_all(), before);
  EXPECT_EQ(std::filesystem::last_write_time(file), changes_before);
}

// Two programs started together on one new file can both find a column missing; the one that adds it
// second is refused as a duplicate and must still open.
TEST(OpenDatabase, AColumnAnotherProgramAddedFirstCountsAsAdded) {
  TempDir dir;
  const auto file = dir.path() / "quorvel.sqlite3";
  auto db = open_or_fail(file);
  struct Case {
    const char* what;
    const char* column;
    const char* change;
    bool ok;
  } cases[] = {
      {"already there (the other program's)", "is_favorite",
       "ALTER TABLE prompts ADD COLUMN is_favorite INTEGER NOT NULL DEFAULT 0;", true},
      {"missing", "extra", "ALTER TABLE prompts ADD COLUMN extra TEXT;", true},
      {"refused for another cause", "nothing", "ALTER TABLE no_such_table ADD COLUMN nothing TEXT;", false},
  };
  for (const auto& c : cases) {
    Status added = run_locked_for_testing(
        *db, [&](sqlite3* connection) { return add_column_for_testing(connection, "prompts", c.column, c.change); });
    EXPECT_EQ(added.ok(), c.ok) << c.what << ": " << added.message();
  }
}

TEST(OpenDatabase, ForeignKeysAreEnforced) {
  TempDir dir;
  const auto file = dir.path() / "quorvel.sqlite3";
  auto db = open_or_fail(file);
  StoreStates states{db.get(), nullptr};
  auto payload = Payload{std::in_place_index<0>,
                         nlohmann::json{{"promptId", "nobody"}, {"mode", "quick"}, {"compiledJson", "{}"}}};
  Answer answer = dispatch_command("save_compile", payload, states);
  EXPECT_FALSE(answer.ok());
  EXPECT_EQ(text_of(answer), "FOREIGN KEY constraint failed");
  // Nor can a prompt row go while a compile names it.
  {
    SideConnection side(file);
    side.exec(
        "INSERT INTO prompts (id, title, raw_input, created_at) VALUES ('p', 't', 'r', 'c');"
        "INSERT INTO compiles (id, prompt_id, compiled_json, created_at) VALUES ('c', 'p', '{}', 'c');");
  }
  Status removed = run_locked_for_testing(
      *db, [](sqlite3* connection) { return execute(connection, "DELETE FROM prompts WHERE id = 'p'"); });
  EXPECT_EQ(removed.message(), "FOREIGN KEY constraint failed");
}

// Fatal paths: each arranges a file (or a path) on which one step fails.
struct FatalCase {
  const char* name;
  const char* message;      // the step's message, before ": <cause>"
  const char* setup;        // SQL run on the file first ("" for none)
  bool path_under_a_file;   // the folder to create is a regular file
  bool file_is_not_sqlite;  // the file holds text, not a database
  bool path_not_unicode;    // the file name is not valid UTF-8
};

class FatalOpening : public ::testing::TestWithParam<FatalCase> {};

TEST_P(FatalOpening, EndsTheProcessWithCode101AndTheStepsMessage) {
  const FatalCase& c = GetParam();
  TempDir dir;
  auto file = dir.path() / "quorvel.sqlite3";
  if (c.path_under_a_file) {
    std::ofstream(dir.path() / "blocker") << "x";
    file = dir.path() / "blocker" / "data" / "quorvel.sqlite3";
  }
  if (c.file_is_not_sqlite) std::ofstream(file) << std::string(4096, 'x');
  if (c.path_not_unicode) file = dir.path() / "bad\xff.sqlite3";
  if (*c.setup) SideConnection(file).exec(c.setup);
  const std::string expected = std::string("^") + c.message + ": .+";
  EXPECT_EXIT(open_database(file), ::testing::ExitedWithCode(101), expected);
}

// A view where a table should be: CREATE TABLE IF NOT EXISTS passes over it, its column check finds the
// view's columns, and adding a column to a view fails.
INSTANTIATE_TEST_SUITE_P(
    Steps, FatalOpening,
    ::testing::Values(
        FatalCase{"directory", "failed to create app data dir", "", true, false, false},
        FatalCase{"not_unicode", "failed to open sqlite database", "", false, false, true},
        FatalCase{"schema", "failed to run schema migration", "", false, true, false},
        FatalCase{"is_favorite", "failed to run is_favorite migration",
                  "CREATE VIEW prompts AS SELECT 1 AS id, 2 AS created_at;", false, false, false},
        FatalCase{"project_id", "failed to run project_id migration",
                  "CREATE VIEW prompts AS SELECT 1 AS id, 0 AS is_favorite;", false, false, false},
        FatalCase{"updated_at", "failed to run updated_at migration",
                  "CREATE VIEW projects AS SELECT 1 AS id, 2 AS created_at;", false, false, false},
        FatalCase{"backfill", "failed to backfill updated_at",
                  "CREATE TABLE projects (id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL "
                  "DEFAULT '', created_at TEXT NOT NULL);"
                  "INSERT INTO projects (id, name, created_at) VALUES ('j', 'n', 'c');"
                  "CREATE TRIGGER no_updates BEFORE UPDATE ON projects BEGIN SELECT RAISE(ABORT, 'frozen'); END;",
                  false, false, false},
        // A table that hides pragma_table_info: the check cannot run, so the column counts as missing and
        // adding it again is refused as a duplicate.
        FatalCase{"check_cannot_run", "failed to run is_favorite migration",
                  "CREATE TABLE prompts (id TEXT PRIMARY KEY, title TEXT NOT NULL, raw_input TEXT NOT NULL, "
                  "created_at TEXT NOT NULL, is_favorite INTEGER NOT NULL DEFAULT 0);"
                  "CREATE TABLE pragma_table_info (x);",
                  false, false, false},
        FatalCase{"deleted", "failed to run deleted migration",
                  "CREATE VIEW templates AS SELECT 1 AS id, 2 AS created_at, 3 AS updated_at;", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Permission bits bind only a user who is not root, so a test run as root drops to "nobody" in the child
// before it opens the file; the folders on the way must then let that user through.
void open_as_unprivileged_user(const std::filesystem::path& file) {
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
    std::fputs("cannot drop to an unprivileged user\n", stderr);
    std::_Exit(3);
  }
  open_database(file);
  std::_Exit(0);
}

struct ReadOnlyCase {
  const char* name;
  mode_t file_mode;
  mode_t folder_mode;
  const char* cause;  // what the message says after the file's name
};

class ReadOnlyOpening : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyOpening, EndsTheProcessWithCode101NamingTheFileAndTheCause) {
  const ReadOnlyCase& c = GetParam();
  TempDir dir;
  const auto folder = dir.path() / "data";
  const auto file = folder / "quorvel.sqlite3";
  open_or_fail(file).reset();  // an up-to-date file: only writing can fail
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(file.c_str(), c.file_mode), 0);
  ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
  const std::string expected = "^failed to open sqlite database: " + file.string() + ": " + c.cause;
  EXPECT_EXIT(open_as_unprivileged_user(file), ::testing::ExitedWithCode(101), expected);
  chmod(folder.c_str(), 0755);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadOnlyOpening,
    ::testing::Values(ReadOnlyCase{"read_only_file", 0444, 0777, "the file is read-only: .*readonly database"},
                      ReadOnlyCase{"read_only_folder", 0666, 0555, "its folder is read-only: .*readonly database"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenDatabase, NonExitingVariantReportsMessageAndCause) {
  TempDir dir;
  std::ofstream(dir.path() / "blocker") << "x";
  Result<std::unique_ptr<DbState>> opened = try_open_database(dir.path() / "blocker" / "sub" / "quorvel.sqlite3");
  EXPECT_FALSE(opened.ok());
  EXPECT_EQ(opened.status().message().rfind("failed to create app data dir: ", 0), 0u) << opened.status().message();
}

}  // namespace
}  // namespace korvanta::store::testing
