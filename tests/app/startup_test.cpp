// The start-up's pure parts: the context thread, the set-up hook and the command handler. Fatal paths run
// in a child process (death tests) and must end with exit code 101 and their message.
#include <gtest/gtest.h>
#include <pthread.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app.h"
#include "gtk/builder.h"
#include "store/store.h"

namespace korvanta::app {
namespace {

namespace fs = std::filesystem;

// mkdtemp fills in the XXXXXX and creates the folder. canonical resolves symlinks in the temp
// path, so the store path compared later matches exactly.
struct ScratchDir {
  fs::path path;
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "korvanta-app-test-XXXXXX").string();
    path = fs::canonical(mkdtemp(pattern.data()));
  }
  ~ScratchDir() {
    // Removal errors are ignored so that a failed clean-up cannot throw from a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

class StartupTest : public ::testing::Test {
 protected:
  // The threadsafe style re-executes the test binary for each death test instead of forking the
  // current process, which the threads these tests start require.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(StartupTest, ContextIsBuiltOnAThreadWithAnEightMebibyteStack) {
  std::size_t seen_stack = 0;
  std::string thread_name;
  // The wrapper measures the stack and name from inside the thread that build_context_on_thread
  // starts, then runs the real body.
  ContextBody body = [&](context::EmbeddedFiles files) {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &seen_stack);
    pthread_attr_destroy(&attributes);
    // Linux limits thread names to 16 bytes including the terminating NUL.
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    thread_name = name;
    return context::context_thread_body(std::move(files));
  };
  context::ApplicationContext c = build_context_on_thread(body, context::embedded_files(), kContextThreadStack);
  EXPECT_EQ(c.config.identifier, "com.quorvel.app");
  EXPECT_NE(c.assets.find("/index.html"), nullptr) << "the table travels into the context";
  // A range rather than an exact size allows for the system adjusting the requested stack size.
  EXPECT_GE(seen_stack, 8u * 1024 * 1024);
  EXPECT_LT(seen_stack, 9u * 1024 * 1024);
  EXPECT_EQ(thread_name, "create-context");
}

TEST_F(StartupTest, AFailingContextThreadEndsTheProcessWith101) {
  ContextBody failing = [](context::EmbeddedFiles) -> context::ApplicationContext {
    throw std::runtime_error("out of memory");
  };
  EXPECT_EXIT(build_context_on_thread(failing, context::embedded_files(), kContextThreadStack),
              ::testing::ExitedWithCode(101),
              "thread 'create-context' failed: out of memory\nthe generated application context failed "
              "during its creation");
}

TEST_F(StartupTest, AThreadThatCannotBeCreatedEndsTheProcessWith101) {
  ContextBody body = context::context_thread_body;
  // No system can reserve a stack of half the address space.
  EXPECT_EXIT(build_context_on_thread(body, context::embedded_files(), std::size_t{1} << 62),
              ::testing::ExitedWithCode(101), "^unable to create thread with 8MiB stack: .+");
}

TEST_F(StartupTest, TheApplicationIsBuiltOnlyOnTheMainThread) {
  std::optional<Result<std::unique_ptr<shell::Application>>> built;
  // The builder is called from a thread other than main, so it must answer an error rather than
  // build.
  std::thread other([&] { built = shell::Builder().build(context::generated_context(context::embedded_files())); });
  other.join();
  ASSERT_TRUE(built);
  EXPECT_FALSE(built->ok());
  EXPECT_EQ(built->status().message(), "the event loop must be created on the main thread");
}

// Holds the context, state registry and file scope that setup_app reaches through an AppHandle, so
// a test can inspect them after the hook runs.
struct Hook {
  context::ApplicationContext context = context::generated_context(context::embedded_files());
  shell::StateRegistry state;
  shell::FsScope scope;

  void run(const Result<shell::AppPaths>& paths) {
    shell::AppHandle handle{context, paths, state, scope};
    setup_app(handle);
  }
};

Result<shell::AppPaths> paths_in(const fs::path& data_home) {
  // Both XDG_DATA_HOME and HOME point at the scratch folder, and every other variable reads as
  // unset, so the data folder resolves inside it.
  auto env = [&](const char* name) -> std::optional<std::string> {
    if (std::string(name) == "XDG_DATA_HOME") return data_home.string();
    if (std::string(name) == "HOME") return data_home.string();
    return std::nullopt;
  };
  return shell::resolve_app_paths(env, "com.quorvel.app", [] { return std::nullopt; });
}

TEST_F(StartupTest, SetupOpensTheStoreInTheDataDirectoryAndStoresBothStates) {
  ScratchDir dir;
  Hook hook;
  hook.run(paths_in(dir.path));
  auto* path = hook.state.get<store::DbPath>();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->path, dir.path / "com.quorvel.app" / "quorvel.sqlite3");
  EXPECT_TRUE(fs::is_regular_file(path->path));
  ASSERT_NE(hook.state.get<store::DbState>(), nullptr);
  // The whole scratch folder is allowed for writing, so only the store's own exclusion can refuse
  // its file.
  hook.scope.allow(dir.path, true);
  EXPECT_FALSE(hook.scope.admit(path->path.native(), shell::FsAccess::write)) << "the store's file is kept off";
  EXPECT_TRUE(hook.scope.admit((dir.path / "com.quorvel.app/notes.md").native(), shell::FsAccess::write));

  // The handler reaches the store through those states; names the store does not know are left alone.
  struct Reply {
    bool ok = false;
    std::string text;
  } reply;
  auto call = [&](const char* name, nlohmann::json args) {
    // The responder records the last reply for the checks below, and dispatch_command's answer
    // tells whether the name was handled.
    shell::Responder respond(name, [&](bool ok, std::string text) { reply = {ok, std::move(text)}; });
    return dispatch_command(name, shell::Payload(std::move(args)), hook.state, respond);
  };
  EXPECT_TRUE(call("set_setting", {{"key", "theme"}, {"value", "dark"}}));
  EXPECT_TRUE(reply.ok);
  EXPECT_TRUE(call("get_setting", {{"key", "theme"}}));
  // The value comes back JSON-encoded, hence the quotes.
  EXPECT_EQ(reply.text, "\"dark\"");
  EXPECT_FALSE(call("plugin:app|version", nlohmann::json::object()));
  EXPECT_FALSE(call("no_such_command", nlohmann::json::object()));
}

TEST_F(StartupTest, SetupFailuresEndTheProcessWith101) {
  ScratchDir dir;
  // A plain file at the data folder's path makes creating that folder fail.
  std::ofstream(dir.path / "com.quorvel.app") << "a file where the folder belongs";
  EXPECT_EXIT(Hook().run(paths_in(dir.path)), ::testing::ExitedWithCode(101), "^failed to create app data dir: .+");
  EXPECT_FALSE(fs::is_directory(dir.path / "com.quorvel.app"));

  // Resolution itself fails here, so setup gets an error before any folder is touched.
  Result<shell::AppPaths> none = Status::not_found("no home folder");
  EXPECT_EXIT(Hook().run(none), ::testing::ExitedWithCode(101), "^failed to resolve app data dir: no home folder");
}

}  // namespace
}  // namespace korvanta::app
