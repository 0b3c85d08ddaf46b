// The service as a program: what a second start beside a running one does.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scratch.h"

// Passed to posix_spawn so the started service gets the test's environment.
extern char** environ;

namespace {

// A port nobody listens on at the moment.
int free_port() {
  // Binding to port 0 on loopback, with sin_port left zeroed, lets the kernel pick a port.
  // getsockname then reads it back, and the socket is closed again.
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(sock);
  return ntohs(address.sin_port);
}

// Exactly one of listening and exit_status is meaningful: exit_status is filled in only when the
// program ended without listening.
struct Started {
  pid_t pid = -1;
  bool listening = false;
  int exit_status = -1;  // once it ended
  std::string output;    // what it printed, standard output and error together
};

// Starts the service and follows its output until it listens or ends.
Started start(const std::filesystem::path& data, int port, const std::filesystem::path& services,
              const std::vector<std::string>& more = {}) {
  // The program path comes from KORVANTA_STANDIN_BINARY; extra flags in more follow the fixed
  // ones.
  std::vector<std::string> args = {KORVANTA_STANDIN_BINARY, "--data",     data.string(),    "--port",
                                   std::to_string(port),    "--services", services.string()};
  args.insert(args.end(), more.begin(), more.end());
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int pipe_fds[2];
  EXPECT_EQ(::pipe(pipe_fds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output and standard error both go to the pipe's write end, so output keeps them
  // interleaved in one stream.
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  Started started;
  EXPECT_EQ(posix_spawn(&started.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  char buffer[512];
  ssize_t n;
  // Stops at the first "listening on" without waiting for more, or at end of output if the program
  // quits first.
  while (!started.listening && (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0) {
    started.output.append(buffer, static_cast<size_t>(n));
    started.listening = started.output.find("listening on") != std::string::npos;
  }
  ::close(pipe_fds[0]);
  if (!started.listening) {
    int status = 0;
    ::waitpid(started.pid, &status, 0);
    // A normal exit gives its exit code; a killed child gives 128 plus the signal number, so a
    // non-zero test covers both.
    started.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return started;
}

void stop(const Started& started) {
  // A start that never listened was already reaped in start, so there is nothing to kill.
  if (!started.listening) return;
  ::kill(started.pid, SIGKILL);
  ::waitpid(started.pid, nullptr, 0);
}

// Each test's own folder with a services file; whatever it started is stopped at its end.
class StartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = korvanta::standin::scratch_folder("standin-start");
    std::filesystem::create_directories(base_);
    // The minimal services file: only the anon key the requests below send as apikey.
    std::ofstream(base_ / "services.json") << R"({"authAnonKey":"anon"})";
  }
  void TearDown() override {
    // Stops every start made by start_in, including second starts that failed, for which stop does
    // nothing.
    for (const Started& s : started_) stop(s);
    std::filesystem::remove_all(base_);
  }
  Started start_in(const char* folder, int port, const std::vector<std::string>& more = {}) {
    started_.push_back(start(base_ / folder, port, base_ / "services.json", more));
    return started_.back();
  }

  std::filesystem::path base_;
  std::vector<Started> started_;
};

// The first service holds one port and one folder. A second start on that port with another
// folder, or in that folder on a fresh port, must exit non-zero and print why.
TEST_F(StartTest, ASecondStartOnAHeldPortOrDataFolderFailsWithTheReason) {
  const int held_port = free_port();
  const Started first = start_in("held", held_port);
  ASSERT_TRUE(first.listening) << first.output;

  struct Case {
    const char* name;
    const char* folder;
    int port;
    const char* reason;
  } cases[] = {
      {"the held port", "other", held_port, "the port is in use"},
      {"the held data folder", "held", free_port(), "is in use by another running service"},
  };
  for (const auto& c : cases) {
    const Started second = start_in(c.folder, c.port);
    EXPECT_FALSE(second.listening) << c.name;
    EXPECT_NE(second.exit_status, 0) << c.name;
    EXPECT_NE(second.output.find(c.reason), std::string::npos) << c.name << ": " << second.output;
  }
}

TEST_F(StartTest, TheSyncBodyLimitCanBeLowered) {
  const int port = free_port();
  // Confirmation off, so signup returns an access token, and a 60-byte cap on sync bodies.
  const Started service = start_in("data", port, {"--confirm", "off", "--max-sync-body", "60"});
  ASSERT_TRUE(service.listening) << service.output;
  httplib::Client client("127.0.0.1", port);
  auto up = client.Post("/auth/v1/signup", {{"apikey", "anon"}}, R"({"email":"a@example.com","password":"secret1"})",
                        "application/json");
  ASSERT_EQ(up->status, 200);
  const httplib::Headers auth = {
      {"Authorization", "Bearer " + nlohmann::json::parse(up->body)["access_token"].get<std::string>()}};
  const std::string empty = R"({"projects":[],"templates":[],"prompts":[],"compiles":[]})";  // 57 bytes
  EXPECT_EQ(client.Post("/api/korvanta/sync", auth, empty, "application/json")->status, 200);
  // 57 + 4 = 61 bytes, one over the cap, so the reply is 413 with a JSON error body.
  auto over = client.Post("/api/korvanta/sync", auth, empty + "    ", "application/json");
  EXPECT_EQ(over->status, 413);
  EXPECT_EQ(over->body, R"({"error":"Request body too large"})");
}

}  // namespace
