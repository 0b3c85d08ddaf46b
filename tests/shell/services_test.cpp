/*
 * Runs each shell service directly, without the bridge, against a FakePlatform, an FsScope and app
 * folders inside a scratch folder. It checks the answers, the refusals and what happens on disk.
 * Every service a test starts gets a host built from the same fixture members, so they share one
 * scope; that is how a dialog pick widens what the fs service may touch. call() hands over the
 * command and arguments, and turns a thrown std::exception into an error answer. Some tests
 * compare snapshots of the whole scratch tree, or read the kernel's count of bytes read, to show
 * that a refused call changed and read nothing.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "fakes.h"
#include "services/services.h"

namespace korvanta::shell {
namespace {

using testing::FakePlatform;
using testing::ScratchDir;

struct Reply {
  bool answered = false;
  bool ok = false;
  std::string text;
};

// One service with a fake desktop and app folders inside a scratch folder.
class ServiceFixture : public ::testing::Test {
 protected:
  // The scope admits the app data and config folders recursively. All four paths lie under the
  // scratch folder and none exists yet, which the argument test relies on when it checks that no
  // folder was made.
  ServiceFixture() {
    context_.config.name = "Korvanta";
    context_.config.version = "0.2.0";
    context_.config.capability.opener_patterns = {"mailto:*", "tel:*", "http://*", "https://*"};
    context_.config.capability.fs_scope = {{"$APPDATA", true}, {"$APPCONFIG", true}};
    paths_ = {dir_.path / "data/id", dir_.path / "config/id", dir_.path / "cache/id", dir_.path / "data/id/logs"};
  }

  Status init(Service& service) {
    ServiceHost host{context_, paths_, platform_, scope_};
    return service.init(host);
  }

  // If init fails, the test is marked failed but the service is still returned, so the test goes
  // on and shows later effects.
  std::unique_ptr<Service> start(std::unique_ptr<Service> service) {
    Status started = init(*service);
    EXPECT_TRUE(started.ok()) << started.message();
    return service;
  }

  Reply call(Service& service, std::string_view command, Payload args) {
    Reply reply;
    // The callback keeps only the last answer. Unlike the bridge test's responder, it does not
    // fail on a second answer.
    Responder respond(std::string(command), [&](bool ok, std::string text) { reply = {true, ok, std::move(text)}; });
    try {
      // Every command used in these tests must be claimed by handle.
      EXPECT_TRUE(service.handle(command, args, respond)) << command;
    } catch (const std::exception& e) {
      // Only std::exception is turned into an answer; any other thrown type leaves the test.
      respond.error(e.what());  // as the bridge does
    }
    return reply;
  }

  // The file is read in binary so bytes come back unchanged. A missing file gives empty text.
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  ScratchDir dir_;
  context::ApplicationContext context_;
  AppPaths paths_;
  FakePlatform platform_;
  FsScope scope_;
};

using Json = nlohmann::json;

TEST_F(ServiceFixture, OpenerOpensOnlyTheFourKindsOfAddress) {
  auto opener = start(make_opener_service());
  struct Case {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://example.com/a", true},
      {"HTTP://example.com", true},
      {"mailto:a@b.c", true},
      {"tel:+4912345", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://a b", false},
      {"ftp://x", false},
      {"", false},
  };
  for (const Case& c : cases) {
    platform_.opened.clear();
    // Only the four opener patterns are admitted: file and javascript addresses and unknown
    // schemes are refused. The url with a space is refused even though its scheme is allowed.
    Reply r = call(*opener, "open_url", Json{{"url", c.url}});
    EXPECT_EQ(r.ok, c.opened) << c.url << " " << r.text;
    EXPECT_EQ(platform_.opened.size(), c.opened ? 1u : 0u) << c.url;
  }
  call(*opener, "open_url", Json{{"url", "HTTP://example.com"}});
  // "HTTP" in upper case is matched and handed to the platform in lower case.
  EXPECT_EQ(platform_.opened.at(0), "http://example.com");

  // With a failure set, FakePlatform returns unavailable with this text, and the service adds it
  // after the url.
  platform_.open_failure = "no handler";
  Reply failed = call(*opener, "open_url", Json{{"url", "https://x"}});
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.text, "Failed to open url https://x: no handler");
  // A number where the url text belongs is refused.
  EXPECT_FALSE(call(*opener, "open_url", Json{{"url", 5}}).ok);
}

// Each refusal names the key and the command; with two faults the first read is the one answered, and
// nothing is done.
TEST_F(ServiceFixture, ArgumentRefusalsNameTheKeyAndTheCommand) {
  auto opener = start(make_opener_service());
  auto dialog = start(make_dialog_service());
  auto fs = start(make_fs_service());
  auto process = start(make_process_service());
  const std::string target = (paths_.data / "refused.txt").string();
  // A Payload may hold JSON or raw bytes. The bytes case shows that a non-object payload is
  // refused with the same message as a JSON array.
  struct Case {
    Service* service;
    const char* command;
    Payload args;
    std::string error;
  } cases[] = {
      {opener.get(), "open_url", Json::array(), "invalid args for command open_url: expected an object"},
      {opener.get(), "open_url", Payload{std::vector<std::uint8_t>{1}},
       "invalid args for command open_url: expected an object"},
      {opener.get(), "open_url", Json::object(),
       "invalid args `url` for command plugin:opener|open_url: command plugin:opener|open_url missing required key "
       "url"},
      {dialog.get(), "message", Json{{"message", 5}}, "invalid args `message` for command message: expected a text"},
      {dialog.get(), "message", Json{{"message", 5}, {"title", 5}},
       "invalid args `message` for command message: expected a text"},
      {dialog.get(), "message", Json{{"message", "m"}, {"buttons", "Replace"}},
       "invalid args `buttons` for command message: expected two labels, ok and cancel"},
      {dialog.get(), "message", Json{{"message", "m"}, {"buttons", {{"ok", "Replace"}}}},
       "invalid args `buttons` for command message: expected two labels, ok and cancel"},
      {dialog.get(), "message", Json{{"message", "m"}, {"buttons", {{"ok", ""}, {"cancel", "Cancel"}}}},
       "invalid args `buttons` for command message: expected two labels, ok and cancel"},
      {dialog.get(), "message", Json{{"message", "m"}, {"buttons", {{"ok", 1}, {"cancel", "Cancel"}}}},
       "invalid args `ok` for command message: expected a text"},
      {dialog.get(), "open", Json{{"options", 5}}, "invalid args `options` for command open: expected an object"},
      {dialog.get(), "open", Json{{"options", {{"directory", "yes"}}}},
       "invalid args `directory` for command open: expected a boolean"},
      {dialog.get(), "save", Json{{"options", {{"filters", 5}}}}, "invalid args `filters` for command save"},
      {dialog.get(), "open", Json{{"options", {{"filters", {5}}}}}, "invalid args `filters` for command open"},
      {fs.get(), "mkdir", Json{{"path", target}, {"options", {{"recursive", 1}}}},
       "invalid args `recursive` for command mkdir: expected a boolean"},
      {fs.get(), "write_text_file", Json{{"path", target}},
       "invalid args `data` for command write_text_file: missing required key data"},
      {fs.get(), "write_text_file", Json{{"path", target}, {"data", {1, 300}}},
       "invalid args `data` for command write_text_file: expected bytes"},
      {fs.get(), "write_text_file", Json{{"path", target}, {"data", {{"a", 1}}}},
       "invalid args `data` for command write_text_file: expected bytes or a text"},
      {process.get(), "exit", Json{{"code", "x"}}, "invalid args `code` for command exit: expected a whole number"},
  };
  // Each case must be answered, with ok false and exactly the given text.
  for (const Case& c : cases) {
    Reply r = call(*c.service, c.command, c.args);
    EXPECT_TRUE(r.answered) << c.error;
    EXPECT_FALSE(r.ok) << c.error;
    EXPECT_EQ(r.text, c.error);
  }
  // After every refusal there has been no platform call, no exit, no file and no folder, so all
  // arguments are checked before anything is done.
  EXPECT_TRUE(platform_.opened.empty());
  EXPECT_TRUE(platform_.messages.empty());
  EXPECT_TRUE(platform_.questions.empty());
  EXPECT_FALSE(platform_.quit_code);
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(paths_.data)) << "no folder was made";
}

TEST_F(ServiceFixture, FileSystemStaysInsideItsScope) {
  auto fs = start(make_fs_service());
  auto inside = paths_.data / "exports/deep";
  // recursive true makes the missing parents as well, including the data folder itself, which does
  // not exist yet.
  EXPECT_TRUE(call(*fs, "mkdir", Json{{"path", inside.string()}, {"options", {{"recursive", true}}}}).ok);
  EXPECT_TRUE(std::filesystem::is_directory(inside));
  EXPECT_TRUE(call(*fs, "mkdir", Json{{"path", inside.string()}, {"options", {{"recursive", true}}}}).ok)
      << "an existing folder is no failure";

  auto file = inside / "prompt.md";
  std::string text = "# T\xC3\xA9st\n";
  Json bytes = Json::array();
  // Here the data goes as a JSON array of byte values. The next write sends a plain text, which is
  // also accepted.
  for (unsigned char c : text) bytes.push_back(c);
  EXPECT_TRUE(call(*fs, "write_text_file", Json{{"path", file.string()}, {"data", bytes}}).ok);
  EXPECT_EQ(read(file), text);
  EXPECT_TRUE(call(*fs, "write_text_file", Json{{"path", file.string()}, {"data", "short"}}).ok);
  EXPECT_EQ(read(file), "short") << "a write replaces the whole file";
  // Only prompt.md is left in the folder, so replacing the file leaves no side file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(inside), {}), 1) << "no temporary file is left";

  Reply r = call(*fs, "read_text_file", Json{{"path", file.string()}});
  EXPECT_TRUE(r.ok);
  // The read answer is the file's text as a JSON string.
  EXPECT_EQ(r.text, "\"short\"");

  auto outside = dir_.path / "elsewhere.txt";
  for (const char* command : {"mkdir", "read_text_file", "write_text_file"}) {
    // The one argument object serves all three commands. The extra data key does not stop mkdir or
    // the read from answering with the path refusal.
    Reply refused = call(*fs, command, Json{{"path", outside.string()}, {"data", "x"}});
    EXPECT_FALSE(refused.ok) << command;
    EXPECT_EQ(refused.text, "forbidden path: " + outside.string()) << command;
  }
  // The path starts inside data but climbs two levels up to the scratch folder. It is refused
  // because of where it leads.
  Reply climb = call(*fs, "read_text_file", Json{{"path", (paths_.data / "../../elsewhere.txt").string()}});
  EXPECT_FALSE(climb.ok);
  EXPECT_FALSE(std::filesystem::exists(outside));

  Reply missing = call(*fs, "read_text_file", Json{{"path", (paths_.data / "none.txt").string()}});
  EXPECT_FALSE(missing.ok);
  // 300 does not fit in a byte, so the write is refused and the file keeps "short".
  EXPECT_FALSE(call(*fs, "write_text_file", Json{{"path", file.string()}, {"data", Json::array({300})}}).ok);
  EXPECT_EQ(read(file), "short") << "refused data leaves the file as it was";
}

// Every entry below `root`, links not followed: "dir", "link:<target>" or "file:<bytes>".
std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  // Keys are paths relative to root, so the map compares equal only if every entry and its
  // contents match.
  std::map<std::string, std::string> tree;
  // By default the iterator does not descend through links to folders. A link is recorded by its
  // target text, so a change behind a link outside root would not show here.
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    std::string key = it->path().lexically_relative(root).string();
    if (it->is_symlink())
      tree[key] = "link:" + fs::read_symlink(it->path()).string();
    else if (it->is_directory())
      tree[key] = "dir";
    else {
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      tree[key] = "file:" + bytes.str();
    }
  }
  return tree;
}

// Each call against the real disk; after each, the whole scratch tree is compared with what it was, so a
// case shows where the bytes landed (or that nothing changed anywhere), not only the answer.
TEST_F(ServiceFixture, FileSystemJudgesPathsAsTheKernelResolvesThem) {
  namespace fs = std::filesystem;
  const fs::path data = paths_.data, outside = dir_.path / "outside", picks = dir_.path / "picks";
  for (const fs::path& d : {data / "sub/deep", outside, picks}) fs::create_directories(d);
  std::ofstream(outside / "secret.txt") << "secret";
  std::ofstream(data / "sub/real.txt") << "real";
  std::ofstream(data / "quorvel.sqlite3") << "SQLite format 3";
  std::ofstream(picks / "chosen.txt") << "chosen";
  // Together the links cover each way a path can lead: out of scope, within scope, to a file, to
  // nothing, to the protected database, and to a picked file.
  fs::create_symlink(outside, data / "link-out");              // a folder link that leads out
  fs::create_symlink(data / "sub/deep", data / "inner-link");  // a folder link that stays in
  fs::create_symlink(data / "sub/real.txt", data / "file-link");
  fs::create_symlink(outside / "secret.txt", data / "file-out");
  fs::create_symlink(dir_.path / "nowhere", data / "dangling");
  fs::create_symlink(data / "quorvel.sqlite3", data / "db-link");
  fs::create_symlink(picks / "chosen.txt", picks / "pick-link");

  auto fs_service = start(make_fs_service());
  // The database file is protected after the fs service starts. The cases show that this also
  // covers the same name with -journal, -wal and -shm added, and anything below them.
  scope_.protect(data / "quorvel.sqlite3");
  auto dialog = start(make_dialog_service());
  platform_.next_open_pick = {(picks / "pick-link").string()};
  // Only the link's target is admitted: a write to picks/chosen.txt lands, while picks/other.txt
  // stays refused.
  ASSERT_TRUE(call(*dialog, "open", Json::object()).ok);  // picking the link admits its target

  const std::string D = data.string(), O = outside.string(), P = picks.string();
  // A path with a NUL reads one way as full text and another way up to the NUL. Every such case
  // must be refused whichever reading would land in scope.
  const std::string nul(1, '\0');
  enum Op { read_op, write_op, mkdir_op };
  struct Case {
    const char* what;
    Op op;
    std::string path;
    std::string lands;  // write/mkdir: the entry (relative to the scratch folder) that appears or changes
    std::string read;   // read: the text answered; empty: refused
  } cases[] = {
      {"NUL, then a climb back into scope", read_op, O + "/secret.txt" + nul + "/../../" + D + "/x", "", ""},
      {"NUL, then a climb back into scope", write_op, O + "/secret.txt" + nul + "/../../" + D + "/x", "", ""},
      {"NUL, then a climb back into scope", mkdir_op, O + "/made" + nul + "/../../" + D, "", ""},
      {"NUL inside a name", write_op, D + "/a" + nul + "b.md", "", ""},
      {"NUL at the end", write_op, D + "/note.md" + nul, "", ""},
      {"a link that leads out, then ..", write_op, D + "/link-out/../outside/secret.txt", "", ""},
      {"a link that stays in, then ..", write_op, D + "/inner-link/../x.md", "data/id/sub/x.md", ""},
      {".. climbs out", read_op, D + "/../../outside/secret.txt", "", ""},
      {".. stays in", write_op, D + "/sub/../note.md", "data/id/note.md", ""},
      {".. out of a folder that does not exist", write_op, D + "/missing/../note.md", "", ""},
      {"absolute, outside", read_op, O + "/secret.txt", "", ""},
      {"absolute, inside", read_op, D + "/sub/real.txt", "", "real"},
      {"relative", write_op, "data/id/note.md", "", ""},
      {"empty", read_op, "", "", ""},
      {"/proc", read_op, "/proc/self/environ", "", ""},
      {"/proc leading out", read_op, "/proc/self/root" + O + "/secret.txt", "", ""},
      {"/proc leading in", write_op, "/proc/self/root" + D + "/proc.md", "data/id/proc.md", ""},
      {"a linked file inside", read_op, D + "/file-link", "", "real"},
      {"a linked file inside", write_op, D + "/file-link", "data/id/sub/real.txt", ""},
      {"a linked file outside", read_op, D + "/file-out", "", ""},
      {"a linked file outside", write_op, D + "/file-out", "", ""},
      {"a linked folder outside", write_op, D + "/link-out/new.txt", "", ""},
      {"a linked folder outside", mkdir_op, D + "/link-out/made", "", ""},
      {"a linked folder inside", write_op, D + "/inner-link/y.md", "data/id/sub/deep/y.md", ""},
      {"a dangling link", write_op, D + "/dangling", "", ""},
      {"a dangling link", mkdir_op, D + "/dangling/x", "", ""},
      {"a file used as a folder", write_op, D + "/sub/real.txt/x", "", ""},
      {"a new folder", mkdir_op, D + "/made/deeper", "data/id/made/deeper", ""},
      {"a picked link", read_op, P + "/pick-link", "", "chosen"},
      {"a picked link's target", write_op, P + "/chosen.txt", "picks/chosen.txt", ""},
      {"beside a picked file", write_op, P + "/other.txt", "", ""},
      {"the database file", write_op, D + "/quorvel.sqlite3", "", ""},
      {"the database file by a link", write_op, D + "/db-link", "", ""},
      {"the database file by ..", write_op, D + "/sub/../quorvel.sqlite3", "", ""},
      {"the journal", write_op, D + "/quorvel.sqlite3-journal", "", ""},
      {"the journal", mkdir_op, D + "/quorvel.sqlite3-journal", "", ""},
      {"the write-ahead log", write_op, D + "/quorvel.sqlite3-wal", "", ""},
      {"below the write-ahead log", mkdir_op, D + "/quorvel.sqlite3-wal/x", "", ""},
      {"the shared memory", write_op, D + "/quorvel.sqlite3-shm", "", ""},
  };
  // n numbers the cases, so each write puts distinct bytes and a snapshot shows which case wrote
  // where. For example, case 18 writes "written 18" through file-link into data/id/sub/real.txt.
  int n = 0;
  for (const Case& c : cases) {
    std::string label = std::string(c.what) + " [" + std::to_string(n) + "]";
    std::string bytes = "written " + std::to_string(n++);
    auto before = snapshot(dir_.path);
    Reply r;
    if (c.op == read_op) r = call(*fs_service, "read_text_file", Json{{"path", c.path}});
    if (c.op == write_op) r = call(*fs_service, "write_text_file", Json{{"path", c.path}, {"data", bytes}});
    if (c.op == mkdir_op) r = call(*fs_service, "mkdir", Json{{"path", c.path}, {"options", {{"recursive", true}}}});
    // A read is expected to pass when it has text to answer, and a write or mkdir when it names a
    // landing entry. Every other case must be refused with "forbidden path: " followed by the path
    // as sent.
    bool expect_ok = c.op == read_op ? !c.read.empty() : !c.lands.empty();
    EXPECT_EQ(r.ok, expect_ok) << label << ": " << r.text;
    // On success a read answers its text quoted as JSON, and a write or mkdir answers "null".
    EXPECT_EQ(r.text, expect_ok ? (c.op == read_op ? Json(c.read).dump() : "null") : "forbidden path: " + c.path)
        << label;

    auto after = snapshot(dir_.path);
    if (!c.lands.empty()) {
      // The landing entry must hold this case's bytes after a write, or be a folder after a mkdir.
      EXPECT_EQ(after[c.lands], c.op == write_op ? "file:" + bytes : "dir") << label;
      // Besides that entry only the folders a mkdir made on its way may appear.
      for (auto it = after.begin(); it != after.end();) {
        // A folder counts as made on the way if it is new and is a parent of the landing entry.
        // For "data/id/made/deeper", that is "data/id/made".
        bool on_the_way = c.op == mkdir_op && !before.count(it->first) && c.lands.rfind(it->first + "/", 0) == 0;
        it = it->first == c.lands || on_the_way ? after.erase(it) : std::next(it);
      }
      // The landing entry is also dropped from before, since a write may replace an entry that
      // already existed.
      before.erase(c.lands);
    }
    // Apart from what was removed above, the tree must match exactly, link targets included.
    EXPECT_EQ(after, before) << label << ": something else changed";
    // The relative name is checked against the test's working folder, where a write resolved from
    // the current folder would have landed.
    EXPECT_FALSE(fs::exists("data")) << label << ": a relative path landed in the working folder";
  }
  EXPECT_EQ(read(outside / "secret.txt"), "secret");
  EXPECT_EQ(read(data / "quorvel.sqlite3"), "SQLite format 3");
  // is_symlink looks at the link itself, so this shows the write went through the link to its
  // target and did not replace the link.
  EXPECT_TRUE(fs::is_symlink(data / "file-link")) << "writing through a link replaces its target, not the link";
}

// What this process has taken in through read(2) and its kin, by the kernel's count (this meter's own
// reads left out), so a test can see that a refused file was never read.
class ReadMeter {
 public:
  // start_ is taken at construction, so bytes() counts from here.
  ReadMeter() : start_(sample()) {}
  std::uint64_t bytes() { return sample() - start_; }

 private:
  // The kernel's count includes the earlier samples' reads, not this one's.
  std::uint64_t sample() {
    char text[4096];
    // The rchar field counts the bytes this process has taken in through read and its kin, from
    // files and pipes alike.
    int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
    // One byte is kept free for the terminating NUL written below.
    ssize_t n = fd >= 0 ? ::read(fd, text, sizeof text - 1) : -1;
    if (fd >= 0) ::close(fd);
    unsigned long long count = 0;
    if (n > 0) text[n] = '\0';
    // sscanf expects the text to begin with the rchar line.
    EXPECT_TRUE(n > 0 && std::sscanf(text, "rchar: %llu", &count) == 1) << "/proc/self/io is unreadable";
    // For example, the first sample sees 1000 and the meter's own read of 95 bytes is not yet
    // counted, so it returns 1000 and own_ becomes 95. After a 10-byte read by the service, the
    // kernel shows 1105; minus 95 gives 1010, so bytes() is 10.
    count -= own_;
    own_ += n > 0 ? static_cast<std::uint64_t>(n) : 0;
    return count;
  }
  // own_ is declared before start_, so it is already zero when the constructor's first sample
  // runs.
  std::uint64_t own_ = 0;
  std::uint64_t start_;
};

// A file over the caller's limit is refused by its size before a byte of it is read; a file whose size
// says less than it holds (as /proc's files say 0) is read no further than one byte past the limit.
TEST_F(ServiceFixture, ReadingWithALimitRefusesALongerFileUnread) {
  namespace fs = std::filesystem;
  fs::create_directories(paths_.data);
  // Writes size bytes of 'x' and returns the file's path as text.
  auto file_of = [&](const char* name, std::size_t size) {
    std::ofstream(paths_.data / name, std::ios::binary) << std::string(size, 'x');
    return (paths_.data / name).string();
  };
  const std::string ten = file_of("ten.txt", 10), eleven = file_of("eleven.txt", 11), empty = file_of("empty.txt", 0),
                    large = file_of("large.txt", 200000);
  const std::string proc = "/proc/self/status";
  auto fs_service = start(make_fs_service());
  auto dialog = start(make_dialog_service());
  // The /proc file lies outside the scope until this dialog pick admits it.
  platform_.next_open_pick = {proc};
  ASSERT_TRUE(call(*dialog, "open", Json::object()).ok);

  // The expected answers are JSON strings, so x10 is ten x's inside quotes.
  const std::string x10 = Json(std::string(10, 'x')).dump(), x200000 = Json(std::string(200000, 'x')).dump();
  const std::string not_a_count =
      "invalid args `maxBytes` for command read_text_file: expected a whole number not below zero";
  struct Case {
    const char* what;
    std::string path;
    Json options;  // null: none sent
    bool ok;
    std::string text;  // the text answered or the refusal
    // This is an upper bound on bytes read. A /proc file reports size 0, so the size check passes;
    // the read then stops at 11 bytes, one past the limit of 10, which is enough to know the file
    // is too large.
    std::uint64_t most_read;
  } cases[] = {
      {"exactly the limit", ten, {{"maxBytes", 10}}, true, x10, 10},
      {"one byte over", eleven, {{"maxBytes", 10}}, false, "file is too large: " + eleven + " is over 10 bytes", 0},
      {"far over", large, {{"maxBytes", 10}}, false, "file is too large: " + large + " is over 10 bytes", 0},
      {"empty, with a limit of 0", empty, {{"maxBytes", 0}}, true, "\"\"", 0},
      {"over a limit of 0", ten, {{"maxBytes", 0}}, false, "file is too large: " + ten + " is over 0 bytes", 0},
      {"no limit", large, nullptr, true, x200000, 200000},
      {"no limit in the options", large, Json::object(), true, x200000, 200000},
      {"the largest limit", large, {{"maxBytes", UINT64_MAX}}, true, x200000, 200000},
      {"a size that says 0", proc, {{"maxBytes", 10}}, false, "file is too large: " + proc + " is over 10 bytes", 11},
      {"a limit as text", ten, {{"maxBytes", "10"}}, false, not_a_count, 0},
      {"a negative limit", eleven, {{"maxBytes", -1}}, false, not_a_count, 0},
      {"a fractional limit", eleven, {{"maxBytes", 10.5}}, false, not_a_count, 0},
      {"a limit as a flag", ten, {{"maxBytes", true}}, false, not_a_count, 0},
  };
  for (const Case& c : cases) {
    Json args = {{"path", c.path}};
    // A null case sends no options key at all, which differs from sending an empty object.
    if (!c.options.is_null()) args["options"] = c.options;
    // The meter is made just before the call, so its count covers this call and little else.
    ReadMeter meter;
    Reply r = call(*fs_service, "read_text_file", args);
    std::uint64_t read_bytes = meter.bytes();
    EXPECT_EQ(r.ok, c.ok) << c.what;
    // EXPECT_TRUE keeps a 200000-character mismatch out of the failure output; only the first 160
    // characters are printed.
    EXPECT_TRUE(r.text == c.text) << c.what << ": " << r.text.substr(0, 160);  // the texts may be long
    // Cases refused by size must read 0 bytes of the file.
    EXPECT_LE(read_bytes, c.most_read) << c.what;
  }
  Reply whole = call(*fs_service, "read_text_file", Json{{"path", proc}});
  // Without a limit, the /proc file is read to its end even though it reports size 0.
  EXPECT_GT(whole.text.size(), 20u) << "/proc's file holds more than its size says";
}

// True for whatever is at the path, the last part not followed; false only when the kernel says nothing is
// there; refused where the other calls are refused.
TEST_F(ServiceFixture, ExistsAnswersForWhateverIsAtThePath) {
  namespace fs = std::filesystem;
  const fs::path data = paths_.data, outside = dir_.path / "outside";
  fs::create_directories(data / "folder");
  fs::create_directories(outside);
  std::ofstream(data / "file.txt") << "x";
  std::ofstream(outside / "secret.txt") << "secret";
  fs::create_symlink(data / "file.txt", data / "link");
  fs::create_symlink(data / "nowhere", data / "dangling");
  fs::create_symlink(outside / "secret.txt", data / "link-out");
  auto fs_service = start(make_fs_service());

  const std::string D = data.string(), O = outside.string();
  const std::string nul(1, '\0');
  struct Case {
    const char* what;
    Json path;
    bool ok;
    std::string text;
  } cases[] = {
      {"a file", D + "/file.txt", true, "true"},
      {"a folder", D + "/folder", true, "true"},
      {"a link to a file inside", D + "/link", true, "true"},
      {"a missing name", D + "/none.txt", true, "false"},
      {"a name in a missing folder", D + "/missing/none.txt", true, "false"},
      // The scope takes a path as the kernel resolves it, so a dangling link is refused here as a write
      // to it is.
      {"a dangling link", D + "/dangling", false, "forbidden path: " + D + "/dangling"},
      {"outside", O + "/secret.txt", false, "forbidden path: " + O + "/secret.txt"},
      {"a missing name outside", O + "/none.txt", false, "forbidden path: " + O + "/none.txt"},
      {"a link that leads out", D + "/link-out", false, "forbidden path: " + D + "/link-out"},
      {".. climbs out", D + "/../../outside/secret.txt", false, "forbidden path: " + D + "/../../outside/secret.txt"},
      {"NUL, then a climb back into scope", O + "/secret.txt" + nul + "/../../" + D + "/file.txt", false,
       "forbidden path: " + O + "/secret.txt" + nul + "/../../" + D + "/file.txt"},
      {"NUL at the end", D + "/file.txt" + nul, false, "forbidden path: " + D + "/file.txt" + nul},
      {"relative", "data/id/file.txt", false, "forbidden path: data/id/file.txt"},
      {"no text", 5, false, "invalid args `path` for command exists: expected a text"},
  };
  for (const Case& c : cases) {
    // exists answers the JSON text true or false when it succeeds.
    Reply r = call(*fs_service, "exists", Json{{"path", c.path}});
    EXPECT_TRUE(r.answered) << c.what;
    EXPECT_EQ(r.ok, c.ok) << c.what;
    EXPECT_EQ(r.text, c.text) << c.what;
  }

  // Any other failure is an error, not "nothing there": here no descriptor is left to open the folders with.
  int lowest_free = ::open("/", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lowest_free, 0);
  ::close(lowest_free);
  // open returns the lowest free descriptor, so every lower number is in use. Setting the soft
  // limit to that number leaves the service no descriptor to open: if open gave 7, the limit of 7
  // allows only 0 to 6, all of them taken.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit none_left = saved;
  none_left.rlim_cur = static_cast<rlim_t>(lowest_free);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none_left), 0);
  Reply r = call(*fs_service, "exists", Json{{"path", D + "/file.txt"}});
  ::setrlimit(RLIMIT_NOFILE, &saved);
  // The limit was restored on the line before, so the checks and any failure output have
  // descriptors again.
  EXPECT_FALSE(r.ok);
  // The message carries strerror(EMFILE), so a failure to look is reported as an error and not
  // answered as false.
  EXPECT_EQ(r.text, "failed to check whether " + D + "/file.txt exists: " + std::strerror(EMFILE));
}

TEST_F(ServiceFixture, DialogPicksWidenTheFileSystemScope) {
  auto dialog = start(make_dialog_service());
  auto fs = start(make_fs_service());
  auto folder = dir_.path / "export-here";
  auto picked_file = dir_.path / "notes.txt";
  std::ofstream(picked_file) << "\xEF\xBB\xBFhello \xFF world";

  // Before any pick the file is out of reach.
  EXPECT_FALSE(call(*fs, "read_text_file", Json{{"path", picked_file.string()}}).ok);

  platform_.next_open_pick = {picked_file.string()};
  Reply open =
      call(*dialog, "open",
           Json{{"options",
                 {{"multiple", false}, {"filters", {{{"name", "Prompt files"}, {"extensions", {"txt", "md"}}}}}}}});
  // With multiple false, the answer is the single picked path as a JSON string.
  EXPECT_EQ(open.text, Json(picked_file.string()).dump());
  ASSERT_EQ(platform_.last_open.filters.size(), 1u);
  // The filters reach the platform as they were sent.
  EXPECT_EQ(platform_.last_open.filters[0].extensions, (std::vector<std::string>{"txt", "md"}));
  Reply read = call(*fs, "read_text_file", Json{{"path", picked_file.string()}});
  EXPECT_EQ(read.text, Json("hello \xEF\xBF\xBD world").dump()) << "mark dropped, bad byte replaced";

  platform_.next_open_pick = {folder.string()};
  // A folder picked with recursive true admits new folders and files below it.
  EXPECT_TRUE(call(*dialog, "open", Json{{"options", {{"directory", true}, {"recursive", true}}}}).ok);
  auto inside = folder / "my-prompt";
  EXPECT_TRUE(call(*fs, "mkdir", Json{{"path", inside.string()}, {"options", {{"recursive", true}}}}).ok);
  EXPECT_TRUE(call(*fs, "write_text_file", Json{{"path", (inside / "README.md").string()}, {"data", "x"}}).ok);

  platform_.next_open_pick = {};
  // An empty pick is a cancel and is answered null.
  EXPECT_EQ(call(*dialog, "open", Json::object()).text, "null") << "cancelled";

  auto saved = dir_.path / "compiled-prompt.md";
  platform_.next_save_pick = saved.string();
  EXPECT_EQ(call(*dialog, "save", Json{{"options", {{"defaultPath", "compiled-prompt.md"}}}}).text,
            Json(saved.string()).dump());
  // A save pick admits that one file, while another file in the same folder stays refused.
  EXPECT_TRUE(call(*fs, "write_text_file", Json{{"path", saved.string()}, {"data", "# x"}}).ok);
  EXPECT_FALSE(call(*fs, "write_text_file", Json{{"path", (dir_.path / "other.md").string()}, {"data", "#"}}).ok);

  // A message without buttons goes to show_message and is answered null.
  EXPECT_EQ(call(*dialog, "message", Json{{"message", "Saved."}}).text, "null");
  EXPECT_EQ(platform_.messages, std::vector<std::string>{"Saved."});
}

TEST_F(ServiceFixture, AMessageWithButtonsAsksAndAnswersWhetherOkWasChosen) {
  auto dialog = start(make_dialog_service());
  Json args{{"message", "\"README.md\" already exists in \"/f\". Replace it?"},
            {"kind", "warning"},
            {"buttons", {{"ok", "Replace"}, {"cancel", "Cancel"}}}};
  // FakePlatform answers with next_answer, so one call for each value covers both answers.
  for (bool accepted : {true, false}) {
    platform_.next_answer = accepted;
    EXPECT_EQ(call(*dialog, "message", args).text, accepted ? "true" : "false");
  }
  ASSERT_EQ(platform_.questions.size(), 2u);
  const Question& q = platform_.questions.front();
  EXPECT_EQ(q.message, "\"README.md\" already exists in \"/f\". Replace it?");
  // No title was sent, so the question takes the app name from the fixture's config.
  EXPECT_EQ(q.title, "Korvanta");
  EXPECT_EQ(q.kind, MessageKind::warning);
  EXPECT_EQ(q.accept, "Replace");
  EXPECT_EQ(q.cancel, "Cancel");
  EXPECT_TRUE(platform_.messages.empty()) << "a question is no plain message";
  // buttons set to null counts as no buttons, so this is a plain message answered null.
  EXPECT_EQ(call(*dialog, "message", Json{{"message", "Saved."}, {"buttons", nullptr}}).text, "null");
}

TEST_F(ServiceFixture, AppAndProcessAnswer) {
  auto app = start(make_app_service());
  EXPECT_EQ(call(*app, "version", Json::object()).text, "\"0.2.0\"");
  EXPECT_EQ(call(*app, "name", Json::object()).text, "\"Korvanta\"");
  auto process = start(make_process_service());
  // FakePlatform only records the exit code, so the test process keeps running.
  EXPECT_TRUE(call(*process, "exit", Json{{"code", 3}}).ok);
  EXPECT_EQ(platform_.quit_code, 3);
  EXPECT_FALSE(call(*process, "exit", Json{{"code", "x"}}).ok);
}

TEST_F(ServiceFixture, UpdaterRefusesAPlainHttpEndpointOffLoopback) {
  // The updater's settings are an endpoint list and a key. Only the endpoint changes between the
  // two inits, so init alone decides: https passes and plain http to a remote host fails.
  context_.config.updater = {{"https://updates.example.com/korvanta/latest.json"}, "key"};
  EXPECT_TRUE(init(*make_updater_service()).ok());
  context_.config.updater = {{"http://updates.example.com/korvanta/latest.json"}, "key"};
  EXPECT_FALSE(init(*make_updater_service()).ok());
}

TEST(Utf8, LossyDecodingKeepsValidTextAndReplacesTheRest) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"\xEF\xBB\xBF"
       "bom",
       "bom"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {"a\xFFz", "a\xEF\xBF\xBDz"},
      {"cut \xE2\x82", "cut \xEF\xBF\xBD"},                      // a sequence cut short at the end
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong form
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
  };
  // Invalid bytes such as the overlong form and the surrogate are replaced one byte at a time,
  // giving two and three replacements. A sequence cut short at the end is replaced once, and a
  // leading byte-order mark is dropped.
  for (const Case& c : cases) EXPECT_EQ(decode_utf8_lossy(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace korvanta::shell
