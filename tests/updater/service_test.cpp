// The updater service as the page calls it, against a feed on 127.0.0.1: the check, the install into a
// temporary copy of the program, and the restart from the path known at start-up.
#include <gtest/gtest.h>

#include "fakes.h"
#include "local_feed.h"
#include "scratch.h"
#include "services/services.h"
#include "test_keys.h"

namespace korvanta::shell {
namespace {

using Json = nlohmann::json;
using updater::testing::elf;
using updater::testing::LocalFeed;
using updater::testing::read_file;
using updater::testing::TestKey;

// What a Responder delivered: answered tells call() whether the callback has run yet; ok and text
// are its outcome, text being the result's JSON text (such as "null") or the error message.
struct Reply {
  bool answered = false;
  bool ok = false;
  std::string text;
};

// Each test gets its own local feed, signing key, scratch folder and fake program file, with a
// config that points the updater at the feed and trusts only key_.
class UpdaterService : public ::testing::Test {
 protected:
  UpdaterService() {
    context_.config.name = "Korvanta";
    context_.config.version = "0.2.0";
    // One endpoint, the feed's manifest URL, and key_'s base64 public key as the trusted one; the
    // running version 0.2.0 is what offers are compared against.
    context_.config.updater = {{feed_.url("/korvanta/latest.json")}, key_.pubkey()};
    // The fake program is the install target: tests read it back to see whether an install
    // replaced it.
    updater::testing::write_file(program_, elf("running"));
  }

  // Every service gets a host carrying program_ as the program's path, which the restart test
  // later expects back. A failed init is recorded as a test failure, but the service is still
  // returned.
  std::unique_ptr<Service> start(std::unique_ptr<Service> service) {
    ServiceHost host{context_, paths_, platform_, scope_, program_};
    Status started = service->init(host);
    EXPECT_TRUE(started.ok()) << started.message();
    return service;
  }

  // Calls `command`; the answer comes back through the main thread's tasks, never inside the call.
  Reply call(Service& service, std::string_view command, Json args = Json::object()) {
    // The callback captures the shared pointer by value, so the Reply lives as long as any copy of
    // the Responder.
    auto reply = std::make_shared<Reply>();
    Responder respond(std::string(command), [reply](bool ok, std::string text) {
      *reply = {true, ok, std::move(text)};
    });
    try {
      // handle() returns whether it took the command; anything it throws becomes an error answer
      // below.
      EXPECT_TRUE(service.handle(command, args, respond)) << command;
    } catch (const std::exception& e) {
      respond.error(e.what());  // as the bridge does
    }
    // Main tasks run only when nothing has answered yet, since an answer from the service's worker
    // is delivered there.
    if (!reply->answered) platform_.run_main_tasks();
    return *reply;
  }

  // The feed serves `file` as the download and a manifest naming `version`; its Linux entry points
  // at that download with `signature`, while the Windows entry points at a URL the feed does not
  // serve.
  void offer(const std::string& version, const std::string& file, const std::string& signature) {
    feed_.answer("/korvanta/korvanta", {200, file});
    Json manifest = {{"version", version},
                     {"notes", "Faster"},
                     {"pub_date", "2026-12-01T10:00:00Z"},
                     {"platforms",
                      {{"windows-x86_64", {{"url", "https://u.example/k.msi"}, {"signature", "c2ln"}}},
                       {"linux-x86_64", {{"url", feed_.url("/korvanta/korvanta")}, {"signature", signature}}}}}};
    feed_.answer("/korvanta/latest.json", {200, manifest.dump()});
  }

  LocalFeed feed_;
  TestKey key_;
  updater::testing::ScratchDir dir_;
  // Declared after dir_, so members initialise in that order and dir_.path already exists here.
  std::filesystem::path program_ = dir_.path / "korvanta";
  context::ApplicationContext context_;
  AppPaths paths_;
  testing::FakePlatform platform_;
  FsScope scope_;
};

// "v0.2.0" counts as the running 0.2.0, so check answers null after fetching only the manifest,
// with a JSON Accept header and a User-Agent carrying the running version.
TEST_F(UpdaterService, TheSameVersionIsUpToDate) {
  offer("v0.2.0", elf("same"), key_.sign(elf("same")));
  auto updater = start(make_updater_service());
  Reply r = call(*updater, "check");
  ASSERT_TRUE(r.ok) << r.text;
  EXPECT_EQ(r.text, "null");
  auto asked = feed_.requests();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].path, "/korvanta/latest.json");
  EXPECT_NE(asked[0].head.find("GET /korvanta/latest.json HTTP/1.1"), std::string::npos);
  EXPECT_NE(asked[0].head.find("Accept: application/json\r\n"), std::string::npos) << asked[0].head;
  EXPECT_NE(asked[0].head.find("User-Agent: korvanta-updater/0.2.0\r\n"), std::string::npos) << asked[0].head;
}

TEST_F(UpdaterService, ANewerSignedProgramIsInstalledAndStartedFromThePathKnownAtStartUp) {
  offer("0.2.1", elf("0.2.1"), key_.sign(elf("0.2.1")));
  auto updater = start(make_updater_service());
  auto process = start(make_process_service());

  Reply checked = call(*updater, "check");
  ASSERT_TRUE(checked.ok) << checked.text;
  Json offer = Json::parse(checked.text);
  std::vector<std::string> keys;
  for (const auto& [k, v] : offer.items()) keys.push_back(k);
  // nlohmann::json objects keep their keys sorted, so this list is alphabetical whatever order the
  // service built them in.
  EXPECT_EQ(keys, (std::vector<std::string>{"body", "currentVersion", "date", "rawJson", "rid", "version"}));
  EXPECT_EQ(offer["currentVersion"], "0.2.0");
  EXPECT_EQ(offer["version"], "0.2.1");
  EXPECT_EQ(offer["date"], "2026-12-01T10:00:00Z");
  EXPECT_EQ(offer["body"], "Faster");
  EXPECT_EQ(offer["rawJson"]["platforms"]["windows-x86_64"]["url"], "https://u.example/k.msi");
  EXPECT_EQ(read_file(program_), elf("running")) << "a check downloads nothing";

  // The page hands back the whole offer, as the front end spreads it.
  Reply installed = call(*updater, "download_and_install", offer);
  ASSERT_TRUE(installed.ok) << installed.text;
  EXPECT_EQ(installed.text, "null");
  EXPECT_EQ(read_file(program_), elf("0.2.1"));
  auto asked = feed_.requests();
  ASSERT_EQ(asked.size(), 2u);
  // The second request is the download itself, asked for as raw bytes.
  EXPECT_NE(asked[1].head.find("Accept: application/octet-stream\r\n"), std::string::npos) << asked[1].head;

  EXPECT_FALSE(platform_.restarted_from) << "nothing starts without the page asking";
  Reply restarted = call(*process, "restart");
  ASSERT_TRUE(restarted.ok) << restarted.text;
  // The restart uses the path given at start-up, program_, and not a path taken from the offer.
  EXPECT_EQ(platform_.restarted_from, program_);
}

// The download verifies against a key the config does not trust: the install is refused naming
// another key, the program keeps its bytes, and the folder shows no temporary file left behind.
TEST_F(UpdaterService, ADownloadSignedWithAnotherKeyChangesNothing) {
  TestKey other;
  offer("0.3.0", elf("evil"), other.sign(elf("evil")));
  auto updater = start(make_updater_service());
  Reply checked = call(*updater, "check");
  ASSERT_TRUE(checked.ok) << checked.text;
  Reply installed = call(*updater, "download_and_install", Json::parse(checked.text));
  EXPECT_FALSE(installed.ok);
  EXPECT_NE(installed.text.find("another key"), std::string::npos) << installed.text;
  EXPECT_EQ(read_file(program_), elf("running"));
  EXPECT_EQ(dir_.names(), std::set<std::string>{"korvanta"});
}

// No offer() call, so the manifest path is unknown to the feed.
TEST_F(UpdaterService, FailuresAreAnswersNotUpdates) {
  auto updater = start(make_updater_service());
  // Nothing at the feed's path: the server answers 404.
  Reply missing = call(*updater, "check");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.text.find("no endpoint answered"), std::string::npos) << missing.text;

  // 99 is a well-formed id that no check returned; the loop below covers ids that are missing, a
  // string, negative or fractional, each refused naming `rid`.
  Reply unknown = call(*updater, "download_and_install", Json{{"rid", 99}});
  EXPECT_FALSE(unknown.ok);
  EXPECT_NE(unknown.text.find("no update is known"), std::string::npos) << unknown.text;
  for (Json bad : {Json::object(), Json{{"rid", "1"}}, Json{{"rid", -1}}, Json{{"rid", 1.5}}}) {
    Reply r = call(*updater, "download_and_install", bad);
    EXPECT_FALSE(r.ok) << bad.dump();
    EXPECT_NE(r.text.find("`rid`"), std::string::npos) << r.text;
  }

  // A feed that stopped: the connection is refused.
  context_.config.updater.endpoints = {"http://127.0.0.1:1/korvanta/latest.json"};
  auto offline = start(make_updater_service());
  EXPECT_FALSE(call(*offline, "check").ok);
}

TEST_F(UpdaterService, TheCallReturnsBeforeTheFeedAnswers) {
  offer("0.2.0", elf("same"), key_.sign(elf("same")));
  auto updater = start(make_updater_service());
  bool answered = false;
  Responder respond("check", [&](bool, std::string) { answered = true; });
  ASSERT_TRUE(updater->handle("check", Json::object(), respond));
  EXPECT_FALSE(answered) << "the request runs on the service's worker";
  // Exactly one main task was queued: the answer to the single check.
  EXPECT_EQ(platform_.run_main_tasks(), 1u);
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace korvanta::shell
