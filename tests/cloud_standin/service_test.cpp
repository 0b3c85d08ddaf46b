#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "service.h"
#include "token.h"

namespace korvanta::standin {
namespace {

using ojson = nlohmann::ordered_json;

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("standin-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::unique_ptr<Service> make(bool confirm = false) {
    Options options;
    options.data_dir = dir_;
    options.anon_key = "anon";
    options.public_url = "http://127.0.0.1:1";
    options.confirm_email = confirm;
    options.access_ttl_seconds = 60;
    options.now_micros = [this] { return now_; };
    return std::make_unique<Service>(options);
  }

  std::string outbox() {
    std::ifstream in(dir_ / "outbox.txt");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::filesystem::path dir_;
  std::int64_t now_ = 1'800'000'000'000'000;
};

TEST_F(ServiceTest, SignUpWithoutConfirmationSignsInAtOnce) {
  auto service = make(false);
  auto up = service->sign_up("New@Example.com", "secret1");
  ASSERT_TRUE(up.value) << up.failure->body.dump();
  EXPECT_EQ((*up.value)["user"]["email"], "new@example.com");
  const std::string token = (*up.value)["access_token"];
  ASSERT_TRUE(service->user_for(token).value);
  EXPECT_EQ((*up.value)["expires_in"], 60);
}

TEST_F(ServiceTest, SignUpWithConfirmationNeedsTheMailedLink) {
  auto service = make(true);
  auto up = service->sign_up("a@example.com", "secret1");
  ASSERT_TRUE(up.value);
  EXPECT_FALSE(up.value->contains("access_token"));
  auto early = service->sign_in_with_password("a@example.com", "secret1");
  ASSERT_TRUE(early.failure);
  EXPECT_EQ(early.failure->body["msg"], "Email not confirmed");

  const std::string mail = outbox();
  const auto at = mail.find("token=");
  ASSERT_NE(at, std::string::npos);
  const std::string link_token = mail.substr(at + 6, mail.find('\n', at) - at - 6);
  ASSERT_TRUE(service->verify_link(link_token).value);
  EXPECT_TRUE(service->verify_link(link_token).failure) << "a link works once";
  EXPECT_TRUE(service->sign_in_with_password("a@example.com", "secret1").value);
}

TEST_F(ServiceTest, SignInRefusals) {
  auto service = make();
  ASSERT_TRUE(service->sign_up("a@example.com", "secret1").value);
  struct Case {
    const char* email;
    const char* password;
  } cases[] = {{"a@example.com", "wrong"}, {"nobody@example.com", "secret1"}, {"a@example.com", ""}};
  for (const auto& c : cases) {
    auto in = service->sign_in_with_password(c.email, c.password);
    ASSERT_TRUE(in.failure) << c.email << " " << c.password;
    EXPECT_EQ(in.failure->status, 400);
    EXPECT_EQ(in.failure->body["msg"], "Invalid login credentials");
  }
  auto weak = service->sign_up("b@example.com", "12345");
  ASSERT_TRUE(weak.failure);
  EXPECT_EQ(weak.failure->status, 422);
  auto twice = service->sign_up("A@example.com", "secret1");
  ASSERT_TRUE(twice.failure);
  EXPECT_EQ(twice.failure->body["msg"], "User already registered");
}

TEST_F(ServiceTest, PasswordsAreStoredAsArgon2idHashes) {
  auto service = make();
  ASSERT_TRUE(service->sign_up("a@example.com", "secret1").value);
  std::ifstream in(dir_ / "standin.sqlite3", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find("secret1"), std::string::npos);
  EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
}

TEST_F(ServiceTest, RefreshRotatesAndAUsedTokenEndsTheSession) {
  auto service = make();
  auto in = service->sign_up("a@example.com", "secret1");
  const std::string first = (*in.value)["refresh_token"];
  auto next = service->refresh(first);
  ASSERT_TRUE(next.value);
  const std::string second = (*next.value)["refresh_token"];
  EXPECT_NE(first, second);
  auto replay = service->refresh(first);
  ASSERT_TRUE(replay.failure);
  EXPECT_EQ(replay.failure->status, 400);
  // The replay ended the session: its newest tokens are refused too.
  EXPECT_TRUE(service->refresh(second).failure);
  EXPECT_TRUE(service->user_for((*next.value)["access_token"]).failure);
}

TEST_F(ServiceTest, TokensExpireAndAreRefusedWhenAsked) {
  auto service = make();
  auto in = service->sign_up("a@example.com", "secret1");
  const std::string token = (*in.value)["access_token"];
  ASSERT_TRUE(service->user_for(token).value);
  service->set_refuse_tokens(true);
  auto refused = service->user_for(token);
  ASSERT_TRUE(refused.failure);
  EXPECT_EQ(refused.failure->status, 403);
  service->set_refuse_tokens(false);
  now_ += 61'000'000;
  auto expired = service->user_for(token);
  ASSERT_TRUE(expired.failure);
  EXPECT_EQ(expired.failure->status, 403);
  EXPECT_NE(expired.failure->body["msg"].get<std::string>().find("JWT"), std::string::npos);
}

TEST_F(ServiceTest, ForgedAndForeignTokensAreRefused) {
  auto service = make();
  auto in = service->sign_up("a@example.com", "secret1");
  std::string token = (*in.value)["access_token"];
  const auto claims = nlohmann::json::parse(
      *base64url_decode(token.substr(token.find('.') + 1, token.rfind('.') - token.find('.') - 1)));
  EXPECT_TRUE(service->user_for(sign_token(claims, std::string(32, 'k'))).failure) << "another secret";
  token.back() = token.back() == 'A' ? 'B' : 'A';
  EXPECT_TRUE(service->user_for(token).failure) << "a changed signature";
  EXPECT_TRUE(service->user_for("").failure);
  EXPECT_TRUE(service->user_for("a.b.c").failure);
}

TEST_F(ServiceTest, SignOutEndsEverySessionOfTheAccount) {
  auto service = make();
  auto one = service->sign_up("a@example.com", "secret1");
  auto two = service->sign_in_with_password("a@example.com", "secret1");
  ASSERT_TRUE(service->sign_out((*one.value)["access_token"], "global").value);
  EXPECT_TRUE(service->user_for((*one.value)["access_token"]).failure);
  EXPECT_TRUE(service->user_for((*two.value)["access_token"]).failure);
  EXPECT_TRUE(service->refresh((*two.value)["refresh_token"]).failure);
  EXPECT_TRUE(service->sign_in_with_password("a@example.com", "secret1").value) << "a new sign-in works";
}

TEST_F(ServiceTest, SecretAndDatabaseAreTheUsersAlone) {
  auto service = make();
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / "signing.key").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(dir_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The secret survives a restart, so issued tokens stay valid.
  auto in = service->sign_up("a@example.com", "secret1");
  service.reset();
  service = make();
  EXPECT_TRUE(service->user_for((*in.value)["access_token"]).value);
}

ojson prompt(const std::string& id, const std::string& title, const std::string& updated,
             const std::string& created = "2025-03-01T00:00:00+00:00") {
  return ojson{{"id", id},
               {"title", title},
               {"raw_input", "r"},
               {"created_at", created},
               {"is_favorite", false},
               {"project_id", nullptr},
               {"updated_at", updated},
               {"deleted", false}};
}

ojson payload(ojson prompts, ojson compiles = ojson::array()) {
  return ojson{{"projects", ojson::array()},
               {"templates", ojson::array()},
               {"prompts", std::move(prompts)},
               {"compiles", std::move(compiles)}};
}

// Two devices of one account: each signs in on its own and has its own session.
struct Devices {
  Caller first, second;
};

Devices devices_of(Service& service, const std::string& email) {
  const auto up = service.sign_up(email, "secret1");
  const auto in = service.sign_in_with_password(email, "secret1");
  return {*service.account_for((*up.value)["access_token"]).value,
          *service.account_for((*in.value)["access_token"]).value};
}

TEST_F(ServiceTest, SyncKeepsAccountsApart) {
  auto service = make();
  const Devices a = devices_of(*service, "a@example.com");
  const Devices b = devices_of(*service, "b@example.com");
  ASSERT_TRUE(service->push(a.first, payload(ojson::array({prompt("p1", "A's", "2025-03-02")}))).value);
  EXPECT_TRUE((*service->pull(b.second, "").value)["prompts"].empty());
  ASSERT_EQ((*service->pull(a.second, "").value)["prompts"].size(), 1u);
  // The same id under another account is another record.
  ASSERT_TRUE(service->push(b.first, payload(ojson::array({prompt("p1", "B's", "2025-03-01")}))).value);
  EXPECT_EQ((*service->pull(a.second, "").value)["prompts"][0]["title"], "A's");
  EXPECT_EQ((*service->pull(b.second, "").value)["prompts"][0]["title"], "B's");
}

TEST_F(ServiceTest, APullLeavesOutOnlyWhatTheSameDevicesLatestPushChanged) {
  auto service = make();
  const Devices d = devices_of(*service, "a@example.com");
  ASSERT_TRUE(service->push(d.first, payload(ojson::array({prompt("p1", "mine", "2025-03-02")}))).value);
  EXPECT_TRUE((*service->pull(d.first, "").value)["prompts"].empty()) << "the device has what it just pushed";
  EXPECT_EQ((*service->pull(d.second, "").value)["prompts"].size(), 1u);
  // A device that cleared its library pushes nothing and gets everything back.
  ASSERT_TRUE(service->push(d.first, payload(ojson::array())).value);
  EXPECT_EQ((*service->pull(d.first, "").value)["prompts"].size(), 1u);
}

TEST_F(ServiceTest, MergeByUpdatedAtKeepsCreatedAtAndCompilesNeverChange) {
  auto service = make();
  const Devices d = devices_of(*service, "a@example.com");
  const ojson compile = {
      {"id", "c1"}, {"prompt_id", "p1"}, {"mode", "quick"}, {"compiled_json", "{}"}, {"created_at", "2025-03-02"}};
  ASSERT_TRUE(
      service->push(d.first, payload(ojson::array({prompt("p1", "first", "2025-03-02")}), ojson::array({compile})))
          .value);
  const std::string since = (*service->pull(d.second, "").value)["serverTime"];

  struct Case {
    const char* name;
    ojson incoming;
    const char* title_after;
  } cases[] = {
      {"older", prompt("p1", "older", "2025-03-01"), "first"},
      {"equal", prompt("p1", "equal", "2025-03-02"), "first"},
      {"newer, with another created_at", prompt("p1", "newer", "2025-03-03", "1999"), "newer"},
  };
  for (const auto& c : cases) {
    ojson changed_compile = compile;
    changed_compile["mode"] = "master";
    ASSERT_TRUE(service->push(d.first, payload(ojson::array({c.incoming}), ojson::array({changed_compile}))).value);
    const ojson all = *service->pull(d.second, "").value;
    EXPECT_EQ(all["prompts"][0]["title"], c.title_after) << c.name;
    EXPECT_EQ(all["prompts"][0]["created_at"], "2025-03-01T00:00:00+00:00") << c.name;
    EXPECT_EQ(all["compiles"][0]["mode"], "quick") << c.name;
  }
  // Since the second device's first pull only the newer prompt changed; the server's time moves on.
  const ojson later = *service->pull(d.second, since).value;
  ASSERT_EQ(later["prompts"].size(), 1u);
  EXPECT_TRUE(later["compiles"].empty());
  EXPECT_GT(later["serverTime"].get<std::string>(), since);
}

TEST_F(ServiceTest, PushRefusesUnreadableBodies) {
  auto service = make();
  const Caller account = devices_of(*service, "a@example.com").first;
  ojson no_list = payload(ojson::array());
  no_list.erase("compiles");
  ojson no_id = payload(ojson::array({ojson{{"updated_at", "x"}}}));
  for (const ojson& body : {ojson::array(), no_list, no_id}) {
    auto pushed = service->push(account, body);
    ASSERT_TRUE(pushed.failure) << body.dump();
    EXPECT_EQ(pushed.failure->status, 400);
  }
  EXPECT_TRUE((*service->pull(devices_of(*service, "b@example.com").first, "").value)["prompts"].empty());
}

}  // namespace
}  // namespace korvanta::standin
