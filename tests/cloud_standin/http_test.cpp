// The service through HTTP, as the page's clients reach it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "routes.h"

namespace korvanta::standin {
namespace {

// Writes n in lowercase hex without a prefix, as chunk sizes are written in chunked encoding:
// kSyncLimit + 1 = 262145 becomes "40001".
std::string hex(std::uint64_t n) {
  char text[32];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(n));
  return text;
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named by process id so parallel test processes do not share it, and leftovers
    // from an earlier run under the same id are cleared.
    dir_ = std::filesystem::temp_directory_path() / ("standin-http-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    Options options;
    options.data_dir = dir_ / "data";
    options.anon_key = "anon-key";
    options.public_url = "http://127.0.0.1";
    options.confirm_email = false;
    auto opened = Service::open(options);
    ASSERT_TRUE(opened.ok()) << opened.status().to_string();
    service_ = std::move(opened).value();
    // The sign-up, sign-in and sign-out bodies are limited to 64 KiB and sync bodies to
    // kSyncLimit; the control file lives beside the data folder.
    add_routes(server_, *service_, Control{dir_ / "control"}, BodyLimits{.auth = 64 * 1024, .sync = kSyncLimit});
    // Binding to any free loopback port keeps concurrent runs from colliding.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Listening blocks, so it runs on its own thread, and SetUp waits until the server reports
    // running so no request races its start.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    // stop makes the blocking listen return, which the join below needs.
    server_.stop();
    if (thread_.joinable()) thread_.join();
    std::filesystem::remove_all(dir_);
  }
  httplib::Client client() { return httplib::Client("127.0.0.1", port_); }
  // The control file's content is read by the routes: writing a word switches their behaviour, and
  // writing an empty string clears it.
  void control(const std::string& word) { std::ofstream(dir_ / "control") << word; }

  // Signs up the single test address and returns its access token; a second sign-up in the same
  // test would get 422.
  std::string sign_up() {
    auto res = client().Post("/auth/v1/signup", {{"apikey", "anon-key"}},
                             R"({"email":"a@example.com","password":"secret1"})", "application/json");
    EXPECT_EQ(res->status, 200);
    return nlohmann::json::parse(res->body)["access_token"];
  }

  std::string sign_in() {
    auto res = client().Post("/auth/v1/token?grant_type=password", {{"apikey", "anon-key"}},
                             R"({"email":"a@example.com","password":"secret1"})", "application/json");
    EXPECT_EQ(res->status, 200);
    return nlohmann::json::parse(res->body)["access_token"];
  }

  // Sends `request` as it stands on a connection of its own, without ending it, and answers the status line
  // and the body of the answer. A body the service waited for in full would never come.
  std::pair<std::string, std::string> exchange(const std::string& request) {
    // A raw socket lets a test send a request that declares more body than it carries, which the
    // HTTP client would never do.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (size_t sent = 0; sent < request.size();) {
      // MSG_NOSIGNAL keeps a server that closes early from raising SIGPIPE in the test process; a
      // failed send just stops sending.
      const ssize_t n = ::send(sock, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    std::string answer;
    char buffer[4096];
    // Reading until the server closes the connection collects the whole answer.
    for (ssize_t n; (n = ::recv(sock, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(n));
    ::close(sock);
    // The status line ends at the first CRLF and the body starts after the blank line; without a
    // blank line the body is empty.
    const auto head_end = answer.find("\r\n\r\n");
    return {answer.substr(0, answer.find("\r\n")),
            head_end == std::string::npos ? std::string() : answer.substr(head_end + 4)};
  }

  static constexpr std::uint64_t kSyncLimit = 256 * 1024;

  std::filesystem::path dir_;
  std::unique_ptr<Service> service_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(HttpTest, AuthNeedsThePublicKeyAndAnswersTheApplicationsPage) {
  const httplib::Headers page = {{"Origin", "korvanta://localhost"}};
  // This sign-up comes from the application's origin but has no public key, so it is refused with
  // 401 yet still carries the CORS header the page needs to read the refusal.
  auto without =
      client().Post("/auth/v1/signup", page, R"({"email":"a@example.com","password":"secret1"})", "application/json");
  EXPECT_EQ(without->status, 401);
  EXPECT_EQ(without->get_header_value("Access-Control-Allow-Origin"), "korvanta://localhost");
  auto preflight = client().Options("/auth/v1/user", page);
  EXPECT_EQ(preflight->status, 204);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "korvanta://localhost");
  EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Headers").find("authorization"), std::string::npos);
}

TEST_F(HttpTest, EveryRefusalKeepsTheFormItsClientReads) {
  const auto up =
      nlohmann::json::parse(client()
                                .Post("/auth/v1/signup", {{"apikey", "anon-key"}},
                                      R"({"email":"a@example.com","password":"secret1"})", "application/json")
                                ->body);
  // The refresh token is exchanged once here, so the case below that presents it again sees a used
  // token.
  const std::string used_refresh = up["refresh_token"];
  ASSERT_EQ(client()
                .Post("/auth/v1/token?grant_type=refresh_token", {{"apikey", "anon-key"}},
                      nlohmann::json{{"refresh_token", used_refresh}}.dump(), "application/json")
                ->status,
            200);
  const std::string token = sign_in();
  // ordered_json keeps the keys in insertion order, so the dump matches the service's body byte
  // for byte.
  const auto auth_error = [](int status, const char* code, const char* message) {
    return nlohmann::ordered_json{{"code", status}, {"error_code", code}, {"msg", message}}.dump();
  };
  struct Case {
    const char* name;
    const char* path;
    std::string body;  // a POST's, or none for a GET
    int status;
    std::string answer;
  } cases[] = {
      {"an address that cannot be one", "/auth/v1/signup", R"({"email":"a","password":"secret1"})", 400,
       auth_error(400, "validation_failed", "Unable to validate email address: invalid format")},
      {"a short password", "/auth/v1/signup", R"({"email":"b@example.com","password":"12345"})", 422,
       R"({"code":422,"error_code":"weak_password","msg":"Password should be at least 6 characters.",)"
       R"("weak_password":{"reasons":["length"]}})"},
      {"a registered address", "/auth/v1/signup", R"({"email":"a@example.com","password":"secret1"})", 422,
       auth_error(422, "user_already_exists", "User already registered")},
      {"a body that is no object", "/auth/v1/signup", "[]", 400,
       auth_error(400, "bad_json", "Could not read the request body")},
      {"a wrong password", "/auth/v1/token?grant_type=password", R"({"email":"a@example.com","password":"nope"})", 400,
       auth_error(400, "invalid_credentials", "Invalid login credentials")},
      {"an unknown grant", "/auth/v1/token?grant_type=magic", "{}", 400,
       auth_error(400, "validation_failed", "unsupported_grant_type")},
      {"an unknown refresh token", "/auth/v1/token?grant_type=refresh_token", R"({"refresh_token":"x"})", 400,
       auth_error(400, "refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found")},
      {"a used refresh token", "/auth/v1/token?grant_type=refresh_token",
       nlohmann::json{{"refresh_token", used_refresh}}.dump(), 400,
       auth_error(400, "refresh_token_already_used", "Invalid Refresh Token: Already Used")},
      {"a link for an unknown address that may not be made", "/auth/v1/otp",
       R"({"email":"c@example.com","create_user":false})", 400,
       auth_error(400, "otp_disabled", "Signups not allowed for otp")},
      {"the user behind a forged token", "/auth/v1/user", "", 403,
       auth_error(403, "bad_jwt",
                  "invalid JWT: unable to parse or verify signature, token is expired or its session ended")},
      {"a sign-out with a forged token", "/auth/v1/logout", "", 401, auth_error(401, "bad_jwt", "invalid JWT")},
      {"a pull with a forged token", "/api/korvanta/sync", "", 401, R"({"error":"Not authorised."})"},
  };
  for (const auto& c : cases) {
    // Every case carries the public key and a forged bearer token. A case without a body is sent
    // as GET, except sign-out, which is posted with an empty body.
    const httplib::Headers headers = {{"apikey", "anon-key"}, {"Authorization", "Bearer forged.token.here"}};
    auto res = c.body.empty() && std::string_view(c.path) != "/auth/v1/logout"
                   ? client().Get(c.path, headers)
                   : client().Post(c.path, headers, c.body, "application/json");
    EXPECT_EQ(res->status, c.status) << c.name;
    EXPECT_EQ(res->body, c.answer) << c.name;
  }
  struct SyncCase {
    const char* name;
    std::string body;
    std::string answer;
  } sync_cases[] = {
      {"a body that is no object", "[]", R"({"error":"The body must be a JSON object."})"},
      {"a body without a list", R"({"projects":[],"templates":[],"prompts":[]})",
       R"({"error":"The body has no compiles list."})"},
      {"a record without an id", R"({"projects":[],"templates":[],"prompts":[{}],"compiles":[]})",
       R"({"error":"A record in prompts cannot be read."})"},
  };
  for (const auto& c : sync_cases) {
    // These use the valid token from sign_in, so each refusal comes from reading the body.
    auto res = client().Post("/api/korvanta/sync", {{"Authorization", "Bearer " + token}}, c.body, "application/json");
    EXPECT_EQ(res->status, 400) << c.name;
    EXPECT_EQ(res->body, c.answer) << c.name;
  }
}

TEST_F(HttpTest, OtherPagesAreRefusedBeforeAnythingRuns) {
  // The refused origins include a look-alike that merely starts with the application's origin, the
  // literal "null", and the service's own local URL.
  for (const char* origin : {"https://evil.example", "null", "korvanta://localhost.evil.example", "http://127.0.0.1"}) {
    const httplib::Headers headers = {{"Origin", origin}, {"apikey", "anon-key"}};
    auto up = client().Post("/auth/v1/signup", headers, R"({"email":"a@example.com","password":"secret1"})",
                            "application/json");
    EXPECT_EQ(up->status, 403) << origin;
    EXPECT_FALSE(up->has_header("Access-Control-Allow-Origin")) << origin;
    auto preflight = client().Options("/auth/v1/signup", headers);
    EXPECT_EQ(preflight->status, 403) << origin;
    EXPECT_FALSE(preflight->has_header("Access-Control-Allow-Origin")) << origin;
  }
  // None of those made the account: a program without an Origin signs it up now.
  sign_up();
}

TEST_F(HttpTest, BodiesPastTheirLimitOrWithoutATokenAreNotRead) {
  const std::string token = sign_up();
  // One byte past the sync limit: 262145.
  const std::string past_sync_limit = std::to_string(kSyncLimit + 1);
  // Each request declares a body far larger than the single byte it sends, so an answer can only
  // come from a refusal decided before the body is read. The chunked case is the exception: it
  // sends its oversized chunk in full.
  struct Case {
    const char* name;
    std::string request;
    const char* status_line;
    const char* body;
  } cases[] = {
      {"a sync body without a token", "POST /api/korvanta/sync HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000\r\n\r\n{",
       "HTTP/1.1 401 Unauthorized", R"({"error":"Not authorised."})"},
      {"a sync body with a forged token",
       "POST /api/korvanta/sync HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer a.b.c\r\nContent-Length: 1000000\r\n\r\n{",
       "HTTP/1.1 401 Unauthorized", R"({"error":"Not authorised."})"},
      {"a sync body declared past the limit",
       "POST /api/korvanta/sync HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token +
           "\r\nContent-Length: " + past_sync_limit + "\r\n\r\n{",
       "HTTP/1.1 413 Payload Too Large", R"({"error":"Request body too large"})"},
      {"a sync body sent in chunks past the limit",
       "POST /api/korvanta/sync HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token +
           "\r\nTransfer-Encoding: chunked\r\n\r\n" + hex(kSyncLimit + 1) + "\r\n" + std::string(kSyncLimit + 1, ' ') +
           "\r\n",
       "HTTP/1.1 413 Payload Too Large", R"({"error":"Request body too large"})"},
      {"an authentication body past its limit",
       "POST /auth/v1/signup HTTP/1.1\r\nHost: x\r\napikey: anon-key\r\nContent-Length: 65537\r\n\r\n{",
       "HTTP/1.1 413 Payload Too Large", R"({"error":"Request body too large"})"},
      {"a sign-out's body, which says nothing",
       "POST /auth/v1/logout HTTP/1.1\r\nHost: x\r\napikey: anon-key\r\nContent-Length: 1000000\r\n\r\n{",
       "HTTP/1.1 401 Unauthorized", R"({"code":401,"error_code":"bad_jwt","msg":"invalid JWT"})"},
      {"a body where none is taken", "PUT /api/korvanta/sync HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000\r\n\r\n{",
       "HTTP/1.1 404 Not Found", ""},
  };
  // Each case uses a fresh connection, so a server left waiting on one request cannot hold up the
  // next.
  for (const auto& c : cases) {
    const auto [status, body] = exchange(c.request);
    EXPECT_EQ(status, c.status_line) << c.name;
    EXPECT_EQ(body, c.body) << c.name;
  }
}

TEST_F(HttpTest, BodiesNestedTooDeepAreRefusedAndTheServiceGoesOn) {
  const std::string token = sign_up();
  const httplib::Headers auth = {{"Authorization", "Bearer " + token}};
  // A prompt whose extra field nests `levels` arrays inside the body's own three levels.
  const auto push = [&](int levels) {
    // The prompt has an id and an updated_at so that only its nesting can be refused.
    const std::string prompt =
        R"({"id":"p1","updated_at":"2025-03-02","extra":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
    return client().Post("/api/korvanta/sync", auth,
                         R"({"projects":[],"templates":[],"prompts":[)" + prompt + R"(],"compiles":[]})",
                         "application/json");
  };
  // Thirty extra arrays make 33 levels, one past the limit. 100,000 checks that a far deeper body
  // gets the same answer.
  for (int levels : {30, 100'000}) {
    auto pushed = push(levels);
    EXPECT_EQ(pushed->status, 400) << levels;
    EXPECT_EQ(pushed->body, R"({"error":"The body is nested too deeply."})") << levels;
  }
  // The sign-in body nests 20,000 arrays in its email field and must be refused as well.
  auto deep_sign_in =
      client().Post("/auth/v1/token?grant_type=password", {{"apikey", "anon-key"}},
                    R"({"email":)" + std::string(20'000, '[') + std::string(20'000, ']') + "}", "application/json");
  EXPECT_EQ(deep_sign_in->status, 400);
  // The pull shows that the refused pushes stored no prompt and that the service still answers
  // after them.
  auto pulled = client().Get("/api/korvanta/sync", auth);
  ASSERT_EQ(pulled->status, 200);
  EXPECT_TRUE(nlohmann::json::parse(pulled->body)["prompts"].empty()) << "nothing was written";
  EXPECT_EQ(push(29)->status, 200) << "32 levels in all are taken";
}

TEST_F(HttpTest, SyncRoundTripAndRefusals) {
  const std::string token = sign_up();
  const httplib::Headers auth = {{"Authorization", "Bearer " + token}};
  auto pushed = client().Post("/api/korvanta/sync", auth,
                              R"({"projects":[],"templates":[],"prompts":[],"compiles":[]})", "application/json");
  EXPECT_EQ(pushed->status, 200);
  // The since value is percent-encoded so its colons and plus sign survive the query string, where
  // an unencoded + would read as a space.
  auto pulled = client().Get("/api/korvanta/sync?since=2025-03-01T00%3A00%3A00%2B00%3A00", auth);
  ASSERT_EQ(pulled->status, 200);
  EXPECT_TRUE(nlohmann::json::parse(pulled->body)["serverTime"].is_string());
  // A pull without a token is refused.
  EXPECT_EQ(client().Get("/api/korvanta/sync")->status, 401);
  auto unreadable = client().Post("/api/korvanta/sync", auth, "not json", "application/json");
  EXPECT_EQ(unreadable->status, 400);
  EXPECT_TRUE(nlohmann::json::parse(unreadable->body)["error"].is_string());
}

TEST_F(HttpTest, TheControlFileRefusesTokensOrMakesTheServiceUnavailable) {
  const std::string token = sign_up();
  const httplib::Headers headers = {{"apikey", "anon-key"}, {"Authorization", "Bearer " + token}};
  EXPECT_EQ(client().Get("/auth/v1/user", headers)->status, 200);
  // Writing "refuse-tokens" makes the service refuse a token it accepted a moment before with 403,
  // and "unavailable" makes it answer 503.
  control("refuse-tokens");
  EXPECT_EQ(client().Get("/auth/v1/user", headers)->status, 403);
  control("unavailable");
  EXPECT_EQ(client().Get("/auth/v1/user", headers)->status, 503);
  // An empty control file restores normal service for the same token.
  control("");
  EXPECT_EQ(client().Get("/auth/v1/user", headers)->status, 200);
}

}  // namespace
}  // namespace korvanta::standin
