/*
 * Checks four things: how the data and config folders are resolved from the environment and from a
 * password-file home; how private folders and files have their permissions narrowed; the
 * first-wins rule of StateRegistry; and which paths FsScope admits. resolve_app_paths receives the
 * environment and the home as functions, so each case feeds its own values without touching the
 * process.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app_paths.h"
#include "fakes.h"
#include "fs_scope.h"
#include "state_registry.h"

namespace korvanta::shell {
namespace {

using testing::ScratchDir;

TEST(AppPaths, FollowTheXdgRules) {
  struct Case {
    std::map<std::string, std::string> env;
    std::optional<std::string> passwd_home;
    std::optional<std::string> data;  // nullopt: no paths
    std::string config;
  } cases[] = {
      {{{"XDG_DATA_HOME", "/x/data"}, {"XDG_CONFIG_HOME", "/x/cfg"}, {"XDG_CACHE_HOME", "/x/cache"}},
       {},
       "/x/data/id",
       "/x/cfg/id"},
      {{{"HOME", "/home/u"}}, {}, "/home/u/.local/share/id", "/home/u/.config/id"},
      // A relative or empty base counts as unset.
      {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CONFIG_HOME", ""}},
       {},
       "/home/u/.local/share/id",
       "/home/u/.config/id"},
      {{}, "/var/lib/u", "/var/lib/u/.local/share/id", "/var/lib/u/.config/id"},
      // The data folder alone is enough; a folder that cannot be named stays empty.
      {{{"XDG_DATA_HOME", "/x/data"}}, std::nullopt, "/x/data/id", ""},
      {{{"HOME", "relative"}}, std::nullopt, std::nullopt, ""},
      {{}, std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    // The lookup is backed by the case's map, and a name missing from it reads as unset.
    EnvLookup env = [&](const char* name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    // The third argument gives the password-file home. The fourth case shows it is used when the
    // environment names no home.
    Result<AppPaths> r = resolve_app_paths(env, "id", [&] { return c.passwd_home; });
    // A case with no data folder must fail with a message. A missing config folder alone leaves
    // config empty but still succeeds.
    if (!c.data) {
      EXPECT_FALSE(r.ok());
      EXPECT_FALSE(r.status().message().empty());
      continue;
    }
    ASSERT_TRUE(r.ok()) << *c.data;
    EXPECT_EQ(r->data, *c.data);
    EXPECT_EQ(r->config, c.config);
    // In every case that resolves, the log folder is "logs" under the data folder.
    EXPECT_EQ(r->log, std::filesystem::path(*c.data) / "logs");
  }
}

TEST(AppPaths, PrivateFoldersAndFilesAreTheOwnersAlone) {
  ScratchDir scratch;
  namespace fs = std::filesystem;
  const fs::path fresh = scratch.path / "new" / "com.quorvel.app";
  const fs::path open = scratch.path / "open";
  fs::create_directories(open);
  // The folder starts open to everyone and the file readable by group and others. The calls must
  // therefore narrow permissions that already exist, not only set them on new entries.
  fs::permissions(open, fs::perms::all, fs::perm_options::replace);
  const fs::path file = open / "quorvel.sqlite3";
  std::ofstream(file) << "x";
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace);

  EXPECT_TRUE(make_private_folder(fresh).ok());
  EXPECT_TRUE(make_private_folder(open).ok());
  EXPECT_TRUE(make_private_file(file).ok());
  // A missing file counts as success, and the later check shows it is not created.
  EXPECT_TRUE(make_private_file(open / "missing").ok());
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(open).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(open / "missing"));
  // A regular file stands where a parent folder would have to be, so the folder cannot be made and
  // the status must carry a message.
  Status below = make_private_folder(file / "below");
  EXPECT_FALSE(below.ok()) << "a file in the way";
  EXPECT_NE(below.message(), "") << "a file in the way";
}

TEST(StateRegistry, FirstObjectOfATypeWins) {
  struct Counter {
    int value;
    int* destroyed;
    ~Counter() { ++*destroyed; }
  };
  int destroyed = 0;
  StateRegistry registry;
  EXPECT_EQ(registry.get<Counter>(), nullptr);
  auto first = std::make_unique<Counter>(Counter{1, &destroyed});
  auto second = std::make_unique<Counter>(Counter{2, &destroyed});
  // Each Counter temporary moved into make_unique is destroyed at the end of its statement, which
  // counted 2, so the count is reset here.
  destroyed = 0;  // the temporaries above
  EXPECT_TRUE(registry.manage(std::move(first)));
  EXPECT_EQ(destroyed, 0);
  // The registry keeps the first object, so get still returns the Counter with value 1.
  EXPECT_FALSE(registry.manage(std::move(second)));
  EXPECT_EQ(destroyed, 1);  // the refused object is discarded at once
  ASSERT_NE(registry.get<Counter>(), nullptr);
  EXPECT_EQ(registry.get<Counter>()->value, 1);
  // Objects are kept per type, so a std::string is accepted next to the Counter.
  EXPECT_TRUE(registry.manage(std::make_unique<std::string>("other type")));
  EXPECT_EQ(*registry.get<std::string>(), "other type");
}

TEST(FsScope, AdmitsFilesAndFoldersButNothingThatEscapes) {
  ScratchDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir.path / "app/sub");
  fs::create_directories(dir.path / "outside");
  fs::create_directories(dir.path / "picked");
  fs::create_symlink(dir.path / "outside", dir.path / "app/link-out");
  FsScope scope;
  // The boolean makes an entry recursive. "app" admits everything below it, while "picked/one.txt"
  // and "shallow" admit only themselves; "shallow" does not exist on disk.
  scope.allow(dir.path / "app", true);
  scope.allow(dir.path / "picked/one.txt", false);
  scope.allow(dir.path / "shallow", false);

  struct Case {
    fs::path path;
    bool permitted;
  } cases[] = {
      {dir.path / "app", true},
      {dir.path / "app/", true},
      {dir.path / "app/sub/new/file.md", true},  // below, not yet existing
      {dir.path / "app/../outside/x", false},    // climbs out
      {dir.path / "app/link-out/x", false},      // a link that leads out
      {dir.path / "apple", false},               // a sibling sharing the prefix
      {dir.path / "picked/one.txt", true},
      {dir.path / "picked/two.txt", false},  // only the one file was picked
      {dir.path / "shallow", true},
      {dir.path / "shallow/child", false},  // not recursive
      {"app/sub", false},                   // relative
      {"", false},
  };
  // The cases show three things. ".." and links are judged by where they lead. "apple" is refused,
  // so matching is by whole path parts and not by string prefix. Relative and empty paths are
  // refused.
  for (const Case& c : cases) EXPECT_EQ(scope.permits(c.path), c.permitted) << c.path;
}

}  // namespace
}  // namespace korvanta::shell
