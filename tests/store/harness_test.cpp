// korvanta-store: one JSON line in, one line out, the store's answer text embedded unchanged.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "store_fixture.h"

namespace korvanta::store::testing {
namespace {

// Outcome of one harness process: the exit code (-1 when it did not exit normally), stdout split
// into lines without their newlines, and stderr kept whole.
struct HarnessRun {
  int exit_code;
  std::vector<std::string> out;
  std::string err;
};

// Writes the input to a file in dir, runs the harness through the shell with stdin, stdout and
// stderr redirected to files in the same folder, then reads them back. Each path is wrapped in
// single quotes so the shell takes it as one word.
HarnessRun run_harness(const TempDir& dir, const std::string& db_argument, const std::string& input) {
  std::ofstream(dir.path() / "in") << input;
  const std::string command = std::string("'") + KORVANTA_STORE_HARNESS + "' " + db_argument + " < '" +
                              (dir.path() / "in").string() + "' > '" + (dir.path() / "out").string() + "' 2> '" +
                              (dir.path() / "err").string() + "'";
  const int status = std::system(command.c_str());
  // WIFEXITED is false when a signal ended the process, and then WEXITSTATUS would mean nothing,
  // so -1 is reported instead.
  HarnessRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, {}};
  std::ifstream out(dir.path() / "out");
  for (std::string line; std::getline(out, line);) run.out.push_back(line);
  std::stringstream err;
  err << std::ifstream(dir.path() / "err").rdbuf();
  run.err = err.str();
  return run;
}

// Seven input lines give six answers. The blank line gets no answer, while "not json" still gets
// an error line.
TEST(Harness, AnswersOneLinePerRequestWithTheStoresText) {
  TempDir dir;
  // The file sits in folder x, which does not exist yet, so the run can only succeed if the
  // harness creates that folder.
  const std::string db = "--db '" + (dir.path() / "x" / "quorvel.sqlite3").string() + "'";
  const HarnessRun run =
      run_harness(dir, db,
                  "{\"cmd\":\"create_prompt\",\"args\":{\"title\":\"say \\\"hi\\\"\",\"rawInput\":\"r\"}}\n"
                  "\n"
                  "{\"cmd\":\"list_prompts\"}\n"
                  "{\"cmd\":\"get_setting\",\"args\":{\"key\":\"k\"}}\n"
                  "{\"cmd\":\"set_favorite\",\"args\":{\"id\":\"p\",\"isFavorite\":1}}\n"
                  "{\"cmd\":\"no_such_command\"}\n"
                  "not json\n");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  ASSERT_EQ(run.out.size(), 6u);
  const auto created = nlohmann::json::parse(run.out[0]);
  EXPECT_EQ(created["ok"]["title"], "say \"hi\"");
  // Checks the raw text as well as the parsed value. The escaped quotes must appear as \" and
  // raw_input must directly follow title, so the store's key order and escaping pass through
  // unchanged.
  EXPECT_NE(run.out[0].find(R"("title":"say \"hi\"","raw_input":"r")"), std::string::npos) << run.out[0];
  // For an answer of length n, substr(6, n - 7) skips the six characters of {"ok": and drops the
  // closing brace, which leaves the record object itself. The list answer must carry exactly that
  // text.
  const std::string record = run.out[0].substr(6, run.out[0].size() - 7);  // inside {"ok":...}
  EXPECT_EQ(run.out[1], "{\"ok\":[" + record + "]}");
  EXPECT_EQ(run.out[2], R"({"ok":null})");
  EXPECT_EQ(
      run.out[3],
      R"({"err":"invalid args `isFavorite` for command `set_favorite`: invalid type: integer `1`, expected a boolean"})");
  EXPECT_EQ(run.out[4], R"({"err":"Command no_such_command not found"})");
  EXPECT_EQ(run.out[5], R"({"err":"request is not a JSON object"})");
}

// Arguments nested far deeper than any stack could recurse are answered like any other.
TEST(Harness, AnswersArgumentsNestedAHundredThousandLevelsDeep) {
  TempDir dir;
  const std::string db = "--db '" + (dir.path() / "quorvel.sqlite3").string() + "'";
  constexpr int kDepth = 100000;
  const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
  const HarnessRun run =
      run_harness(dir, db,
                  "{\"cmd\":\"create_prompt\",\"args\":{\"title\":" + deep + ",\"rawInput\":\"r\"}}\n" +
                      "{\"cmd\":\"list_prompts\",\"args\":{\"x\":" + deep + "}}\n" +
                      "{\"cmd\":\"get_setting\",\"args\":{\"key\":\"\\ud800\"}}\n");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  ASSERT_EQ(run.out.size(), 3u);
  EXPECT_EQ(run.out[0],
            R"({"err":"invalid args `title` for command `create_prompt`: invalid type: sequence, expected a string"})");
  EXPECT_EQ(run.out[1], R"({"ok":[]})");
  EXPECT_EQ(run.out[2],
            R"({"err":"invalid args `key` for command `get_setting`: invalid value: string with an unpaired )"
            R"(surrogate, expected a string"})");
}

TEST(Harness, FailedOpeningExitsWith101AndTheMessage) {
  TempDir dir;
  // A regular file named "file" blocks the data folder path below it, so opening must fail before
  // any request is read.
  std::ofstream(dir.path() / "file") << "x";
  const HarnessRun run = run_harness(dir, "--db '" + (dir.path() / "file" / "quorvel.sqlite3").string() + "'", "");
  EXPECT_EQ(run.exit_code, 101);
  // rfind(prefix, 0) returns 0 only when err starts with the prefix.
  EXPECT_EQ(run.err.rfind("failed to create app data dir: ", 0), 0u) << run.err;
  EXPECT_TRUE(run.out.empty());
}

}  // namespace
}  // namespace korvanta::store::testing
