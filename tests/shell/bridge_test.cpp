/*
 * Drives a Bridge that holds one echo service and a store handler, and checks that every call ends
 * in exactly one answer. It also checks that origin, grant and name are judged before any handler
 * runs. The fixture grants five echo commands on window "main". Its store handler records every
 * name it sees and answers only "get_setting". call() sends a request with {"key":"theme"} and
 * requires an answer by the time the bridge returns.
 */
#include <gtest/gtest.h>

#include "bridge.h"

namespace korvanta::shell {
namespace {

struct Reply {
  bool answered = false;
  bool ok = false;
  std::string text;
};

// The callback fails the test if it is called a second time, so any path that answers twice shows
// up. The captured Reply must live as long as the Responder can still answer.
Responder responder(const std::string& command, Reply& reply) {
  return Responder(command, [&reply](bool ok, std::string text) {
    EXPECT_FALSE(reply.answered) << "answered twice";
    reply = {true, ok, std::move(text)};
  });
}

// A service that answers "ping" and, for "boom", fails inside its handler.
class EchoService : public Service {
 public:
  int calls = 0;
  std::string_view id() const override { return "echo"; }
  Status init(ServiceHost&) override { return {}; }
  bool handle(std::string_view command, const Payload&, Responder& respond) override {
    ++calls;
    if (command == "ping") {
      respond.value("\"pong\"");
      return true;
    }
    if (command == "boom") throw std::runtime_error("handler failed");
    if (command == "odd") throw 42;        // not a std::exception: still one answer, no crash
    if (command == "silent") return true;  // claims the call but never answers
    return false;
  }
};

class BridgeTest : public ::testing::Test {
 protected:
  // The handler records each name in handled before deciding, so an empty handled proves that no
  // call reached it.
  BridgeTest()
      : bridge_("korvanta://localhost", GrantCheck(capability()),
                [this](std::string_view name, const Payload& args, Responder& respond) {
                  handled.emplace_back(name);
                  if (name != "get_setting") return false;
                  // The answer is the "key" argument dumped as JSON. call() always sends "theme",
                  // so the answer is the quoted text "\"theme\"".
                  respond.value(std::get<nlohmann::json>(args).at("key").dump());
                  return true;
                }) {
    bridge_.add_service(echo);
  }

  static context::Capability capability() {
    context::Capability c;
    c.windows = {"main"};
    c.commands = {"plugin:echo|boom", "plugin:echo|missing", "plugin:echo|odd", "plugin:echo|ping",
                  "plugin:echo|silent"};
    return c;
  }

  // The default caller is the bridge's own origin and the granted window; the origin test passes
  // others.
  Reply call(const std::string& name, const Caller& caller = {"korvanta://localhost", "main"}) {
    Reply reply;
    bridge_.call(caller, name, nlohmann::json{{"key", "theme"}}, responder(name, reply));
    // This is checked right after bridge_.call returns, so every path tested here must answer
    // before the call returns.
    EXPECT_TRUE(reply.answered) << name;
    return reply;
  }

  EchoService echo;
  std::vector<std::string> handled;
  // bridge_ is declared after echo and handled, so it is built after them and destroyed before
  // them; the service and the vector its handler writes to outlive it.
  Bridge bridge_;
};

TEST_F(BridgeTest, RoutesEveryCallToOneAnswer) {
  struct Case {
    std::string name;
    bool ok;
    std::string text;
  } cases[] = {
      {"plugin:echo|ping", true, "\"pong\""},
      {"get_setting", true, "\"theme\""},
      {"no_such_command", false, "Command no_such_command not found"},
      {"plugin:echo|missing", false, "Command plugin:echo|missing not found"},  // granted, unknown to the service
      {"plugin:echo|boom", false, "handler failed"},
      {"plugin:echo|odd", false, "Command plugin:echo|odd failed"},
      {"plugin:echo|silent", false, "Command plugin:echo|silent ended without an answer"},
      {"plugin:clipboard-manager|write_text", false,
       "plugin:clipboard-manager|write_text not allowed on window \"main\""},
  };
  // A successful answer is JSON text, so "pong" arrives quoted. Most failures carry a message
  // built from the command name. The boom case instead passes through the exception's own text.
  for (const Case& c : cases) {
    Reply r = call(c.name);
    EXPECT_EQ(r.ok, c.ok) << c.name;
    EXPECT_EQ(r.text, c.text) << c.name;
  }
}

TEST_F(BridgeTest, ChecksTheGrantBeforeAnyHandlerRuns) {
  echo.calls = 0;
  // The name is in the echo service's namespace but not in the capability, so the refusal comes
  // from the grant; the call count staying 0 proves the service never saw it.
  Reply r = call("plugin:echo|unlisted");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.text, "plugin:echo|unlisted not allowed on window \"main\"");
  EXPECT_EQ(echo.calls, 0);
  EXPECT_TRUE(handled.empty());  // a service name never reaches the store's handler
}

TEST_F(BridgeTest, ANameWithANulIsNoCommand) {
  using namespace std::string_literals;
  // The s suffix keeps the NUL inside the std::string, where a plain literal would end at it. Each
  // name matches a real command up to the NUL or after it.
  for (std::string name : {"get_setting\0"s, "plugin:echo|ping\0"s, "plugin:echo|ping\0x"s, "\0get_setting"s}) {
    echo.calls = 0;
    Reply r = call(name);
    EXPECT_FALSE(r.ok) << name;
    // The expected message carries the name with its NUL byte, so the bridge refuses the whole
    // name rather than a cut one.
    EXPECT_EQ(r.text, "Command " + name + " not found");
    EXPECT_EQ(echo.calls, 0);
  }
  EXPECT_TRUE(handled.empty());
}

TEST_F(BridgeTest, RefusesCallsFromAnyOtherOrigin) {
  // Only the bridge's own origin is accepted. Another host on the same scheme, the empty origin
  // and localhost over http are all refused.
  for (const char* origin : {"https://example.com", "korvanta://evil", "", "http://localhost"}) {
    echo.calls = 0;
    Reply r = call("plugin:echo|ping", {origin, "main"});
    EXPECT_FALSE(r.ok) << origin;
    EXPECT_EQ(r.text, std::string("calls from ") + origin + " are not allowed");
    EXPECT_EQ(echo.calls, 0);
  }
  // Store commands from a foreign origin are refused as well, and handled stays empty, so the
  // origin check comes before the store handler too.
  Reply store = call("get_setting", {"https://example.com", "main"});
  EXPECT_FALSE(store.ok);
  EXPECT_TRUE(handled.empty());
}

}  // namespace
}  // namespace korvanta::shell
