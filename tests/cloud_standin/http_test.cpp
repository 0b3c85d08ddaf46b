// The service through HTTP, as the page's clients reach it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "routes.h"

namespace korvanta::standin {
namespace {

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("standin-http-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    Options options;
    options.data_dir = dir_ / "data";
    options.anon_key = "anon-key";
    options.public_url = "http://127.0.0.1";
    options.confirm_email = false;
    service_ = std::make_unique<Service>(options);
    add_routes(server_, *service_, Control{dir_ / "control"});
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    server_.stop();
    thread_.join();
    std::filesystem::remove_all(dir_);
  }
  httplib::Client client() { return httplib::Client("127.0.0.1", port_); }
  void control(const std::string& word) { std::ofstream(dir_ / "control") << word; }

  std::string sign_up() {
    auto res = client().Post("/auth/v1/signup", {{"apikey", "anon-key"}},
                             R"({"email":"a@example.com","password":"secret1"})", "application/json");
    EXPECT_EQ(res->status, 200);
    return nlohmann::json::parse(res->body)["access_token"];
  }

  std::filesystem::path dir_;
  std::unique_ptr<Service> service_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(HttpTest, AuthNeedsThePublicKeyAndAnswersCrossOrigin) {
  auto without =
      client().Post("/auth/v1/signup", R"({"email":"a@example.com","password":"secret1"})", "application/json");
  EXPECT_EQ(without->status, 401);
  EXPECT_EQ(without->get_header_value("Access-Control-Allow-Origin"), "*");
  auto preflight = client().Options("/auth/v1/user");
  EXPECT_EQ(preflight->status, 204);
  EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Headers").find("authorization"), std::string::npos);
}

TEST_F(HttpTest, SyncRoundTripAndRefusals) {
  const std::string token = sign_up();
  const httplib::Headers auth = {{"Authorization", "Bearer " + token}};
  auto pushed = client().Post("/api/korvanta/sync", auth,
                              R"({"projects":[],"templates":[],"prompts":[],"compiles":[]})", "application/json");
  EXPECT_EQ(pushed->status, 200);
  auto pulled = client().Get("/api/korvanta/sync?since=2025-03-01T00%3A00%3A00%2B00%3A00", auth);
  ASSERT_EQ(pulled->status, 200);
  EXPECT_TRUE(nlohmann::json::parse(pulled->body)["serverTime"].is_string());
  EXPECT_EQ(client().Get("/api/korvanta/sync")->status, 401);
  auto unreadable = client().Post("/api/korvanta/sync", auth, "not json", "application/json");
  EXPECT_EQ(unreadable->status, 400);
  EXPECT_TRUE(nlohmann::json::parse(unreadable->body)["error"].is_string());
}

TEST_F(HttpTest, TheControlFileRefusesTokensOrMakesTheServiceUnavailable) {
  const std::string token = sign_up();
  const httplib::Headers headers = {{"apikey", "anon-key"}, {"Authorization", "Bearer " + token}};
  EXPECT_EQ(client().Get("/auth/v1/user", headers)->status, 200);
  control("refuse-tokens");
  EXPECT_EQ(client().Get("/auth/v1/user", headers)->status, 403);
  control("unavailable");
  EXPECT_EQ(client().Get("/auth/v1/user", headers)->status, 503);
  control("");
  EXPECT_EQ(client().Get("/auth/v1/user", headers)->status, 200);
}

}  // namespace
}  // namespace korvanta::standin
