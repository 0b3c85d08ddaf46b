// The shell's decisions that used to live beside GTK: message decoding and the token, the reply, the
// navigation allow-list, the embedded-file lookup, service start-up errors, the program's version, the
// steps of closing the window and what follows the end of the page's process.
#include <gtest/gtest.h>

#include "app_assets.h"
#include "bridge_message.h"
#include "close_handshake.h"
#include "navigation.h"
#include "page_recovery.h"
#include "service_setup.h"

namespace korvanta::shell {
namespace {

using namespace std::string_literals;

TEST(BridgeMessage, TheTokenIsComparedWholeAndTheBodyRead) {
  const std::string token = make_bridge_token();
  ASSERT_EQ(token.size(), 32u);
  EXPECT_NE(token, make_bridge_token());
  struct Case {
    PostedMessage message;
    std::string error;  // empty: decoded
  } cases[] = {
      {{token, "get_setting"s, R"({"key":"k"})"s, std::nullopt}, ""},
      {{std::nullopt, "get_setting"s, "{}"s, std::nullopt}, "calls from this page are not allowed"},
      {{token + "\0x"s, "get_setting"s, "{}"s, std::nullopt}, "calls from this page are not allowed"},
      {{token.substr(0, 31), "get_setting"s, "{}"s, std::nullopt}, "calls from this page are not allowed"},
      {{token, "get_setting"s, "{"s, std::nullopt}, "invalid args for command get_setting: not JSON"},
      {{token, "x"s, std::nullopt, std::vector<std::uint8_t>{1, 2}}, ""},
  };
  for (const Case& c : cases) {
    auto decoded = decode_message(c.message, token);
    if (c.error.empty()) {
      ASSERT_TRUE(std::holds_alternative<DecodedCall>(decoded)) << c.message.cmd.value_or("");
    } else {
      ASSERT_TRUE(std::holds_alternative<RefusedCall>(decoded));
      EXPECT_EQ(std::get<RefusedCall>(decoded).error, c.error);
    }
  }
  // The s suffix keeps the NUL inside both the sent and the expected name, so this checks that
  // decoding does not cut the command at it. With neither body nor bytes, the payload becomes an
  // empty JSON object.
  auto named = std::get<DecodedCall>(decode_message({token, "list_prompts\0"s, std::nullopt, std::nullopt}, token));
  EXPECT_EQ(named.command, "list_prompts\0"s) << "the name keeps its NUL";
  EXPECT_EQ(std::get<nlohmann::json>(named.payload), nlohmann::json::object()) << "no body: an empty object";
  // When a message carries both a JSON body and bytes, the payload holds the bytes; std::get on
  // the vector would throw if the body had been chosen.
  auto bytes = std::get<DecodedCall>(decode_message({token, "x"s, "{}"s, std::vector<std::uint8_t>{7}}, token));
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(bytes.payload), std::vector<std::uint8_t>{7});
}

// The parser records every text it is given, so the last check shows which calls reach it. A plain
// command's body does, and so does the malformed "{". A call named with the plugin: prefix does
// not, and neither does a byte payload.
TEST(BridgeMessage, CallsThatNameNoServiceAreReadByTheHandlersParser) {
  const std::string token = make_bridge_token();
  std::vector<std::string> read;
  CallParser parse = [&](std::string_view text) -> std::optional<nlohmann::json> {
    read.emplace_back(text);
    if (text == "{") return std::nullopt;
    return nlohmann::json{{"read", "by the handler's parser"}};
  };
  // The fourth member is left out, so this message carries no bytes. The payload is the parser's
  // own object rather than anything from the body, so the handler's parser decides the result.
  auto store = std::get<DecodedCall>(decode_message({token, "create_prompt"s, R"({"title":"\ud800"})"s}, token, parse));
  EXPECT_EQ(std::get<nlohmann::json>(store.payload)["read"], "by the handler's parser");
  // A service call is read by the built-in reader, so the payload mirrors the body exactly and
  // nothing is added to read.
  auto service = decode_message({token, "plugin:fs|mkdir"s, R"({"path":"/x"})"s}, token, parse);
  EXPECT_EQ(std::get<nlohmann::json>(std::get<DecodedCall>(service).payload), nlohmann::json({{"path", "/x"}}))
      << "a service's call keeps the plain reader";
  // A parser that returns nullopt produces the same refusal text as the built-in reader's failure
  // in the first test.
  auto refused = decode_message({token, "get_setting"s, "{"s}, token, parse);
  EXPECT_EQ(std::get<RefusedCall>(refused).error, "invalid args for command get_setting: not JSON");
  // Bytes pass straight through for a plain command too, without calling the parser.
  auto bytes = decode_message({token, "set_setting"s, std::nullopt, std::vector<std::uint8_t>{1}}, token, parse);
  EXPECT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(std::get<DecodedCall>(bytes).payload));
  // Exactly two texts, in call order, confirm the routing above.
  EXPECT_EQ(read, (std::vector<std::string>{R"({"title":"\ud800"})", "{"}));
}

TEST(BridgeMessage, TheReplyCarriesTheAnswerAsItsExactText) {
  // The answer's text is handed over as it is, for the page to parse once: not wrapped, not re-encoded.
  const std::string answer = R"([{"id":"a","title":"caf\u00e9 \"x\"","n":1}])";
  Reply ok = make_reply(true, answer);
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(ok.text, answer);
  // Even the literal null is passed as its text, not emptied or quoted.
  EXPECT_EQ(make_reply(true, "null").text, "null");
  // An error is its message, NULs kept, bytes that are not UTF-8 replaced.
  Reply error = make_reply(false, "Command a\0b not found"s);
  EXPECT_FALSE(error.ok);
  // The expected string also keeps its NUL, so the comparison runs over the whole message.
  EXPECT_EQ(error.text, "Command a\0b not found"s);
  // The single 0xff byte becomes the three bytes of U+FFFD, the UTF-8 replacement character; the
  // bytes around it are unchanged.
  EXPECT_EQ(make_reply(false, "bad \xff byte").text, "bad \xef\xbf\xbd byte");
}

// uri_origin lower-cases scheme and host, decodes percent escapes in the host and drops user info,
// path, query and fragment, but keeps a port. navigation_allowed admits only the exact origin
// given and the about:blank and about:srcdoc pages. For example, about:config shares the origin
// "about" yet is refused. An empty URI, a space in the host or an escape decoding to NUL yields an
// empty origin and is refused.
TEST(Navigation, TheWindowStaysOnTheAppsOrigin) {
  struct Case {
    const char* uri;
    const char* origin;
    bool allowed;
  } cases[] = {
      {"korvanta://localhost/index.html", "korvanta://localhost", true},
      {"KORVANTA://LocalHost/x?y#z", "korvanta://localhost", true},
      {"korvanta://localhost", "korvanta://localhost", true},
      {"korvanta://%6Cocalhost/", "korvanta://localhost", true},
      {"korvanta://localhost:8080/", "korvanta://localhost:8080", false},
      {"korvanta://evil/", "korvanta://evil", false},
      {"korvanta://localhost.evil/", "korvanta://localhost.evil", false},
      {"korvanta://user@localhost/", "korvanta://localhost", true},
      {"https://example.com/", "https://example.com", false},
      {"about:blank", "about", true},
      {"about:srcdoc", "about", true},
      {"about:config", "about", false},
      {"", "", false},
      {"korvanta://local host/", "", false},
      {"korvanta://%00localhost/", "", false},
  };
  for (const Case& c : cases) {
    // Streaming the URI names the failing case.
    EXPECT_EQ(uri_origin(c.uri), c.origin) << c.uri;
    EXPECT_EQ(navigation_allowed(c.uri, "korvanta://localhost"), c.allowed) << c.uri;
  }
}

// asset_path maps an empty path or "/" to "/" plus the default file. It decodes percent escapes,
// %2F into a real slash included. A malformed escape, a lone %, or one that decodes to NUL falls
// back to the default file instead of failing.
TEST(AppAssets, ARequestNamesOneEmbeddedFileOfTheAppsOrigin) {
  struct Case {
    const char* raw;
    const char* path;
  } paths[] = {
      {"", "/index.html"}, {"/", "/index.html"},    {"/assets/a.js", "/assets/a.js"},
      {"/a%20b", "/a b"},  {"/%zz", "/index.html"}, {"/%00", "/index.html"},
      {"/x%2Fy", "/x/y"},  {"/%", "/index.html"},
  };
  for (const Case& c : paths) EXPECT_EQ(asset_path(c.raw, "index.html"), c.path) << c.raw;

  context::EmbeddedFiles files = context::embedded_files();
  AppAssets assets(files);
  assets.prefetch();
  const std::string app = "korvanta://localhost";
  for (int round = 0; round < 2; ++round) {  // prefetched once, then decompressed again
    // The first argument is the requesting origin and the second the app's own. rfind at position
    // 0 checks that the content type starts with text/html, so a charset suffix still passes.
    auto page = assets.take(app, app, "/index.html");
    ASSERT_TRUE(page) << round;
    EXPECT_EQ(page->content_type.rfind("text/html", 0), 0u);
    EXPECT_NE(std::string(page->bytes.begin(), page->bytes.end()).find("<html"), std::string::npos);
  }
  // A request from another origin gets nothing even for a file that exists; an unknown path also
  // gives an empty result.
  EXPECT_FALSE(assets.take("https://example.com", app, "/index.html")) << "another origin";
  EXPECT_FALSE(assets.take(app, app, "/missing.js"));
}

// A service whose init fails with why as its message unless why is empty; its handle claims no
// call.
class FailingService : public Service {
 public:
  explicit FailingService(std::string id, std::string why) : id_(std::move(id)), why_(std::move(why)) {}
  std::string_view id() const override { return id_; }
  Status init(ServiceHost&) override {
    if (!why_.empty()) return Status::invalid_argument(why_);
    return {};
  }
  bool handle(std::string_view, const Payload&, Responder&) override { return false; }

 private:
  std::string id_, why_;
};

// start_services stops at the first init that fails and reports it prefixed with that service's id
// and a colon. A message already beginning with the id is not prefixed again. When the second
// service succeeds, the third's failure is the one reported, so the third is only skipped when the
// second fails.
TEST(ServiceSetup, TheFirstFailureNamesItsService) {
  context::ApplicationContext context;
  AppPaths paths;
  FsScope scope;
  struct Case {
    std::string why;
    std::string error;
  } cases[] = {
      {"", ""},
      {"no endpoint", "second: no endpoint"},
      {"second: already named", "second: already named"},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<Service>> services;
    services.push_back(std::make_unique<FailingService>("first", ""));
    services.push_back(std::make_unique<FailingService>("second", c.why));
    services.push_back(std::make_unique<FailingService>("third", "never reached"));
    Bridge bridge("korvanta://localhost", GrantCheck(context.config.capability), nullptr);
    // Every Platform call here succeeds or does nothing, so the outcome depends on the services
    // alone.
    struct NoDesktop : Platform {
      Status open_uri(const std::string&) override { return {}; }
      void quit(int) override {}
      Status restart(const std::filesystem::path&) override { return {}; }
      void run_on_main(std::function<void()>) override {}
      void pick_open(const OpenDialogOptions&, std::function<void(std::vector<std::string>)>) override {}
      void pick_save(const SaveDialogOptions&, std::function<void(std::optional<std::string>)>) override {}
      void show_message(const std::string&, const std::string&, MessageKind, std::function<void()>) override {}
      void ask(const Question&, std::function<void(bool)>) override {}
    } desktop;
    // One host carries the context, paths, platform and scope that each service's init receives.
    ServiceHost host{context, paths, desktop, scope};
    std::string error = start_services(services, host, bridge).message();
    if (c.why.empty()) {
      EXPECT_EQ(error, "third: never reached");
    } else {
      EXPECT_EQ(error, c.error);
    }
  }
}

// The leading major, minor and patch numbers are read, and a pre-release or build suffix is
// ignored. Text without three numeric parts, like "3" or "x.1.2", gives 0.0.0.
TEST(ProgramVersion, ReadFromTheConfiguration) {
  struct Case {
    const char* text;
    ProgramVersion version;
  } cases[] = {
      {"0.2.0", {0, 2, 0}}, {"1.12.3", {1, 12, 3}}, {"2.0.1-beta.1+build", {2, 0, 1}},
      {"3", {0, 0, 0}},     {"", {0, 0, 0}},        {"x.1.2", {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(program_version(c.text), c.version) << c.text;
}

// The first request asks the page, and any further request waits until finish. finish returns true
// once, and only after a request; from then on every request returns close.
TEST(CloseHandshake, ThePageIsAskedOnceAndTheWindowClosesOnceAfterItsAnswerOrTheWait) {
  using Step = CloseHandshake::Step;
  CloseHandshake close;
  EXPECT_EQ(close.request(), Step::ask_page);
  EXPECT_EQ(close.request(), Step::wait) << "a second click while the page is asked neither asks again nor closes";
  EXPECT_TRUE(close.finish()) << "the first of the answer and the end of the wait closes the window";
  EXPECT_FALSE(close.finish()) << "the other one comes too late and does nothing";
  EXPECT_EQ(close.request(), Step::close) << "the close the finish started goes through";
  EXPECT_EQ(close.request(), Step::close);

  CloseHandshake unasked;
  // closing turns true only once a request has been made.
  EXPECT_FALSE(unasked.closing());
  EXPECT_FALSE(unasked.finish()) << "nothing closes a window the user did not close";
  EXPECT_EQ(unasked.request(), Step::ask_page);
  EXPECT_TRUE(unasked.closing());
}

// page_gone removes the need to ask. Before any request it makes request close at once while
// finish still does nothing. During an ask it lets finish close without the page's answer.
TEST(CloseHandshake, APageThatIsGoneIsNeitherAskedNorWaitedFor) {
  using Step = CloseHandshake::Step;
  CloseHandshake before;
  before.page_gone();
  EXPECT_FALSE(before.finish());
  EXPECT_EQ(before.request(), Step::close) << "a close after the page is gone goes through at once";

  CloseHandshake during;
  EXPECT_EQ(during.request(), Step::ask_page);
  during.page_gone();
  EXPECT_TRUE(during.finish()) << "the close waiting for the page's answer goes on";
  EXPECT_EQ(during.request(), Step::close);
}

// Only crashes and memory-limit ends are reloaded, and only while the window is not closing.
// Ignored ends do not count. A fourth reload-worthy end within five minutes of three counted
// reloads gives up once, and everything after is ignored.
TEST(PageRecovery, TheWindowReloadsThreeTimesInFiveMinutesThenGivesUp) {
  using Step = PageRecovery::Step;
  using Ending = PageRecovery::Ending;
  using std::chrono::milliseconds;
  using std::chrono::minutes;
  using std::chrono::seconds;
  // A fixed start makes every end's time independent of the real clock.
  const PageRecovery::Clock::time_point t0{std::chrono::hours(100)};
  struct End {
    Ending ending;
    bool closing;
    PageRecovery::Clock::duration at;  // after t0
    Step step;
  };
  struct Case {
    const char* what;
    std::vector<End> ends;
  } cases[] = {
      {"a crash and the memory limit are reloaded",
       {{Ending::crashed, false, {}, Step::reload}, {Ending::memory_limit, false, minutes(1), Step::reload}}},
      {"an end the shell asked for is not",
       {{Ending::ended_by_shell, false, {}, Step::ignore}, {Ending::crashed, false, {}, Step::reload}}},
      {"nor one while the window closes, and neither counts",
       {{Ending::crashed, true, {}, Step::ignore},
        {Ending::memory_limit, true, {}, Step::ignore},
        {Ending::crashed, false, {}, Step::reload},
        {Ending::crashed, false, {}, Step::reload},
        {Ending::crashed, false, {}, Step::reload}}},
      {"the fourth end in five minutes gives up, once, and nothing is reloaded after",
       {{Ending::crashed, false, {}, Step::reload},
        {Ending::crashed, false, minutes(1), Step::reload},
        {Ending::memory_limit, false, minutes(2), Step::reload},
        {Ending::crashed, false, minutes(5) - milliseconds(1), Step::give_up},
        {Ending::crashed, false, minutes(20), Step::ignore}}},
      {"a reload five minutes back no longer counts",
       {{Ending::crashed, false, {}, Step::reload},
        {Ending::crashed, false, minutes(1), Step::reload},
        {Ending::crashed, false, minutes(2), Step::reload},
        {Ending::crashed, false, minutes(5), Step::reload},
        {Ending::crashed, false, minutes(6) - milliseconds(1), Step::give_up}}},
      {"the span slides: three in any five minutes",
       {{Ending::crashed, false, {}, Step::reload},
        {Ending::crashed, false, minutes(4), Step::reload},
        {Ending::crashed, false, minutes(8), Step::reload},
        {Ending::crashed, false, minutes(8) + seconds(30), Step::reload},
        {Ending::crashed, false, minutes(8) + seconds(54), Step::give_up}}},
  };
  // Traced on the sliding case, reloads happen at 0, 4, 8 and 8:30. At 8:54 the window reaches
  // back to 3:54 and holds the reloads at 4, 8 and 8:30, three in all, so it gives up. In the case
  // before it, a reload exactly five minutes earlier has already dropped out.
  for (const Case& c : cases) {
    PageRecovery recovery;
    for (std::size_t i = 0; i < c.ends.size(); ++i) {
      const End& e = c.ends[i];
      // Each end is given its kind, whether the window is closing and its time. The case name and
      // 1-based end number are streamed.
      EXPECT_EQ(recovery.page_ended(e.ending, e.closing, t0 + e.at), e.step) << c.what << ", end " << i + 1;
    }
  }
}

}  // namespace
}  // namespace korvanta::shell
