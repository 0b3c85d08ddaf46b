/*
 * Drives Service through its public calls, each test opening it over a fresh scratch folder with a
 * fixed clock, a 60-second access lifetime and, if a test sets one, its own hasher. Mail is read
 * back from outbox.txt in that folder. The tests cover sign-up, sign-in and mailed links, refresh
 * rotation and replay, sign-out, forged tokens, the single service per data folder, file
 * permissions, one hash check per sign-in, answering while a hash runs, and sync push and pull per
 * account and per device. The options read now_ through the fixture, so a test moves time by
 * changing now_. hasher_ is taken when options are built, so a test must set it before make().
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "scratch.h"
#include "service.h"
#include "token.h"

namespace korvanta::standin {
namespace {

using korvanta::StatusCode;
using ojson = nlohmann::ordered_json;

class ServiceTest : public ::testing::Test {
 protected:
  // scratch_folder only clears the path; the assertions on its mode in
  // SecretAndDatabaseAreTheUsersAlone show the folder exists once the service has opened.
  void SetUp() override { dir_ = scratch_folder("standin"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  Options options_for(bool confirm) {
    Options options;
    options.data_dir = dir_;
    options.anon_key = "anon";
    options.public_url = "http://127.0.0.1:1";
    options.confirm_email = confirm;
    options.access_ttl_seconds = 60;
    // The clock captures this, not a copy of now_, so adding to now_ after opening moves the
    // service's time; TokensExpire adds 61 s to pass the 60 s lifetime.
    options.now_micros = [this] { return now_; };
    // Left empty unless a test assigns hasher_ before calling make().
    options.hasher = hasher_;
    return options;
  }
  // On a failed open the expectation records the status text and null is returned.
  std::unique_ptr<Service> make(bool confirm = false) {
    auto opened = Service::open(options_for(confirm));
    EXPECT_TRUE(opened.ok()) << opened.status().to_string();
    return opened.ok() ? std::move(opened).value() : nullptr;
  }

  // Reads the whole outbox; a missing file gives an empty string.
  std::string outbox() {
    std::ifstream in(dir_ / "outbox.txt");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // The subject and the link token of the latest mail.
  std::pair<std::string, std::string> last_mail() {
    // rfind picks the latest mail. 9 and 6 are the lengths of "Subject: " and "token=", and each
    // value runs to the next newline, or to the end of the text if none follows. If either marker
    // is absent, both strings come back empty.
    const std::string mail = outbox();
    const auto subject = mail.rfind("Subject: ");
    const auto token = mail.rfind("token=");
    if (subject == std::string::npos || token == std::string::npos) return {};
    return {mail.substr(subject + 9, mail.find('\n', subject) - subject - 9),
            mail.substr(token + 6, mail.find('\n', token) - token - 6)};
  }

  std::filesystem::path dir_;
  std::shared_ptr<const PasswordHasher> hasher_;
  // Microseconds, matching now_micros; a fixed start keeps token times the same on every run.
  std::int64_t now_ = 1'800'000'000'000'000;
};

// The address is stored lowercased, and expires_in echoes access_ttl_seconds from options_for.
TEST_F(ServiceTest, SignUpWithoutConfirmationSignsInAtOnce) {
  auto service = make(false);
  auto up = service->sign_up("New@Example.com", "secret1");
  ASSERT_TRUE(up.ok()) << up.status().to_string();
  EXPECT_EQ((*up)["user"]["email"], "new@example.com");
  const std::string token = (*up)["access_token"];
  ASSERT_TRUE(service->user_for(token).ok());
  EXPECT_EQ((*up)["expires_in"], 60);
}

// With confirmation on, sign-up hands out no session, and password sign-in is refused until the
// mailed link is verified; a second use of that link fails.
TEST_F(ServiceTest, SignUpWithConfirmationNeedsTheMailedLink) {
  auto service = make(true);
  auto up = service->sign_up("a@example.com", "secret1");
  ASSERT_TRUE(up.ok());
  EXPECT_FALSE(up->contains("access_token"));
  auto early = service->sign_in_with_password("a@example.com", "secret1");
  ASSERT_FALSE(early.ok());
  EXPECT_EQ(early.status().message(), "Email not confirmed");

  const std::string mail = outbox();
  const auto at = mail.find("token=");
  ASSERT_NE(at, std::string::npos);
  // Same parsing as last_mail; the outbox holds only one mail here.
  const std::string link_token = mail.substr(at + 6, mail.find('\n', at) - at - 6);
  ASSERT_TRUE(service->verify_link(link_token).ok());
  EXPECT_FALSE(service->verify_link(link_token).ok()) << "a link works once";
  EXPECT_TRUE(service->sign_in_with_password("a@example.com", "secret1").ok());
}

// A wrong password, an unknown address and an empty password all get the same code and text, so
// the answer does not show whether an address is registered.
TEST_F(ServiceTest, SignInRefusals) {
  auto service = make();
  ASSERT_TRUE(service->sign_up("a@example.com", "secret1").ok());
  struct Case {
    const char* email;
    const char* password;
  } cases[] = {{"a@example.com", "wrong"}, {"nobody@example.com", "secret1"}, {"a@example.com", ""}};
  for (const auto& c : cases) {
    auto in = service->sign_in_with_password(c.email, c.password);
    ASSERT_FALSE(in.ok()) << c.email << " " << c.password;
    EXPECT_EQ(in.status().code(), StatusCode::kInvalidArgument);
    EXPECT_EQ(in.status().message(), "Invalid login credentials");
  }
  // "12345" (5 characters) is refused as weak while the 7-character "secret1" passes.
  auto weak = service->sign_up("b@example.com", "12345");
  ASSERT_FALSE(weak.ok());
  EXPECT_EQ(weak.status().code(), StatusCode::kInvalidArgument);
  EXPECT_EQ(weak.status().reason(), "weak_password");
  // Differs only in case from the first address, so it counts as the same one.
  auto twice = service->sign_up("A@example.com", "secret1");
  ASSERT_FALSE(twice.ok());
  EXPECT_EQ(twice.status().message(), "User already registered");
}

// Each case starts from an empty folder and makes the first account with confirmation on only for
// kUnconfirmed. It then reopens with c.confirm, so the second sign-up sees the same record
// whatever the setting is at that time.
TEST_F(ServiceTest, SignUpForAnExistingAddressNeitherTakesNorConfirmsIt) {
  enum class Made { kUnconfirmed, kByLink, kConfirmed };
  struct Case {
    const char* name;
    Made made;
    bool confirm;  // at the second sign-up
    const char* mailed;
  } cases[] = {
      {"unconfirmed, confirmation on", Made::kUnconfirmed, true, "Confirm your signup"},
      {"unconfirmed, confirmation off", Made::kUnconfirmed, false, "Confirm your signup"},
      {"made by a sign-in link, confirmation on", Made::kByLink, true, "Your sign-in link"},
      {"made by a sign-in link, confirmation off", Made::kByLink, false, "Your sign-in link"},
      {"confirmed, confirmation on", Made::kConfirmed, true, "Confirm your signup"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir_);
    auto service = make(c.made == Made::kUnconfirmed);
    if (c.made == Made::kByLink)
      ASSERT_TRUE(service->send_sign_in_link("a@example.com", true).ok());
    else
      ASSERT_TRUE(service->sign_up("a@example.com", "owner-secret").ok());
    // The first service must be gone before the reopen; two services over one folder are refused
    // (see OneServicePerDataFolder).
    service.reset();
    service = make(c.confirm);

    auto other = service->sign_up("A@example.com", "other-secret");
    ASSERT_TRUE(other.ok()) << other.status().to_string();
    EXPECT_FALSE(other->contains("access_token"));
    EXPECT_EQ((*other)["email"], "a@example.com");
    // The reply shows the existing record: a confirmed account stays confirmed, and any other
    // keeps a null email_confirmed_at.
    EXPECT_EQ((*other)["email_confirmed_at"].is_null(), c.made != Made::kConfirmed);
    const auto [subject, token] = last_mail();
    // The subject follows how the account was made, not c.confirm.
    EXPECT_EQ(subject, c.mailed);

    // The owner follows the mail; the other password still opens nothing.
    ASSERT_TRUE(service->verify_link(token).ok());
    auto taken = service->sign_in_with_password("a@example.com", "other-secret");
    ASSERT_FALSE(taken.ok());
    EXPECT_EQ(taken.status().message(), "Invalid login credentials");
    // An account made by a sign-in link has no owner password to try.
    if (c.made != Made::kByLink) {
      EXPECT_TRUE(service->sign_in_with_password("a@example.com", "owner-secret").ok());
    }
  }
}

// Uses the default hasher, since hasher_ is empty. It scans the raw database bytes: the plain
// password must be absent and an argon2id hash present.
TEST_F(ServiceTest, PasswordsAreStoredAsArgon2idHashes) {
  auto service = make();
  ASSERT_TRUE(service->sign_up("a@example.com", "secret1").ok());
  std::ifstream in(dir_ / "standin.sqlite3", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find("secret1"), std::string::npos);
  EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
}

// Each refresh hands out a new refresh token. Replaying a used one fails, and it also ends the
// whole session, so the rotated refresh token and the newest access token are refused too.
TEST_F(ServiceTest, RefreshRotatesAndAUsedTokenEndsTheSession) {
  auto service = make();
  auto in = service->sign_up("a@example.com", "secret1");
  const std::string first = (*in)["refresh_token"];
  auto next = service->refresh(first);
  ASSERT_TRUE(next.ok());
  const std::string second = (*next)["refresh_token"];
  EXPECT_NE(first, second);
  auto replay = service->refresh(first);
  ASSERT_FALSE(replay.ok());
  EXPECT_EQ(replay.status().code(), StatusCode::kInvalidArgument);
  // The replay ended the session: its newest tokens are refused too.
  EXPECT_FALSE(service->refresh(second).ok());
  EXPECT_FALSE(service->user_for((*next)["access_token"]).ok());
}

// set_refuse_tokens makes user_for refuse even a valid token with kPermissionDenied. After it is
// turned off, 61 s on a 60 s lifetime gives an expiry refusal whose text names JWT.
TEST_F(ServiceTest, TokensExpireAndAreRefusedWhenAsked) {
  auto service = make();
  auto in = service->sign_up("a@example.com", "secret1");
  const std::string token = (*in)["access_token"];
  ASSERT_TRUE(service->user_for(token).ok());
  service->set_refuse_tokens(true);
  auto refused = service->user_for(token);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.status().code(), StatusCode::kPermissionDenied);
  service->set_refuse_tokens(false);
  now_ += 61'000'000;
  auto expired = service->user_for(token);
  ASSERT_FALSE(expired.ok());
  EXPECT_EQ(expired.status().code(), StatusCode::kPermissionDenied);
  EXPECT_NE(expired.status().message().find("JWT"), std::string::npos);
}

TEST_F(ServiceTest, ForgedAndForeignTokensAreRefused) {
  auto service = make();
  auto in = service->sign_up("a@example.com", "secret1");
  std::string token = (*in)["access_token"];
  // Decodes the middle segment (the claims, between the first and last dot) so the same claims can
  // be signed with another 32-byte secret.
  const auto claims = nlohmann::json::parse(
      *base64url_decode(token.substr(token.find('.') + 1, token.rfind('.') - token.find('.') - 1)));
  EXPECT_FALSE(service->user_for(sign_token(claims, std::string(32, 'k'))).ok()) << "another secret";
  // Swaps the last character between A and B, so the signature always changes.
  token.back() = token.back() == 'A' ? 'B' : 'A';
  EXPECT_FALSE(service->user_for(token).ok()) << "a changed signature";
  // An empty token and a three-part token of junk are both refused.
  EXPECT_FALSE(service->user_for("").ok());
  EXPECT_FALSE(service->user_for("a.b.c").ok());
}

// A global sign-out from one session also ends the account's other session, for both its access
// and its refresh token; a fresh password sign-in still works afterwards.
TEST_F(ServiceTest, SignOutEndsEverySessionOfTheAccount) {
  auto service = make();
  auto one = service->sign_up("a@example.com", "secret1");
  auto two = service->sign_in_with_password("a@example.com", "secret1");
  ASSERT_TRUE(service->sign_out((*one)["access_token"], "global").ok());
  EXPECT_FALSE(service->user_for((*one)["access_token"]).ok());
  EXPECT_FALSE(service->user_for((*two)["access_token"]).ok());
  EXPECT_FALSE(service->refresh((*two)["refresh_token"]).ok());
  EXPECT_TRUE(service->sign_in_with_password("a@example.com", "secret1").ok()) << "a new sign-in works";
}

// Once a session has ended, by local sign-out or by a replayed refresh token, its access token can
// no longer sign out globally, so the account's other session survives.
TEST_F(ServiceTest, OnlyALiveSessionSignsOut) {
  struct Case {
    const char* name;
    std::function<void(Service&, const ojson& session)> end;
  } cases[] = {
      {"signed out on its own",
       [](Service& s, const ojson& session) { EXPECT_TRUE(s.sign_out(session["access_token"], "local").ok()); }},
      {"ended by a replayed refresh token",
       [](Service& s, const ojson& session) {
         EXPECT_TRUE(s.refresh(session["refresh_token"]).ok());
         EXPECT_FALSE(s.refresh(session["refresh_token"]).ok());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir_);
    auto service = make();
    // Copied out before c.end runs, so the ended session's tokens stay readable afterwards.
    const ojson ended = *service->sign_up("a@example.com", "secret1");
    const ojson other = *service->sign_in_with_password("a@example.com", "secret1");
    c.end(*service, ended);
    ASSERT_FALSE(service->user_for(ended["access_token"]).ok());

    auto out = service->sign_out(ended["access_token"], "global");
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.code(), StatusCode::kUnauthenticated);
    EXPECT_TRUE(service->user_for(other["access_token"]).ok()) << "the other device stays signed in";
  }
}

// While the first service lives, a second open of the same folder fails with a message naming the
// folder; resetting the first frees it.
TEST_F(ServiceTest, OneServicePerDataFolder) {
  auto service = make();
  auto second = Service::open(options_for(false));
  ASSERT_FALSE(second.ok()) << "a second service opened the same folder";
  EXPECT_EQ(second.status().message(), "the data folder " + dir_.string() + " is in use by another running service");
  service.reset();
  EXPECT_TRUE(Service::open(options_for(false)).ok()) << "the folder is free again";
}

// Masking with 0777 drops the file-type bits before comparing permissions: 0600 for the key, 0700
// for the folder.
TEST_F(ServiceTest, SecretAndDatabaseAreTheUsersAlone) {
  auto service = make();
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / "signing.key").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(dir_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The secret survives a restart, so issued tokens stay valid.
  auto in = service->sign_up("a@example.com", "secret1");
  // The restart reads the same signing.key, so a token issued before it still verifies.
  service.reset();
  service = make();
  EXPECT_TRUE(service->user_for((*in)["access_token"]).ok());
  // A secret opened up meanwhile is closed again at the next start.
  service.reset();
  ::chmod((dir_ / "signing.key").c_str(), 0644);
  service = make();
  ASSERT_EQ(::stat((dir_ / "signing.key").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A hasher that records whose hashes it checks and, while held, keeps every call waiting until released.
class HeldHasher : public PasswordHasher {
 public:
  // Blocks while held, then returns a hash recognisable by its "hashed:" prefix.
  std::optional<std::string> hash(const std::string& password) const override {
    wait_while_held();
    return "hashed:" + password;
  }
  // Records the hash before waiting, so verified() already shows a check that is still held.
  bool verify(const std::string& hash, const std::string& password) const override {
    {
      std::lock_guard lock(mutex_);
      verified_.push_back(hash);
    }
    wait_while_held();
    return hash == "hashed:" + password;
  }
  void hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    // Wakes every call blocked in wait_while_held, and also any wait_until_waiting.
    changed_.notify_all();
  }
  // Returns once at least one hash or verify call is blocked, which means the service has reached
  // the hasher.
  void wait_until_waiting() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_ > 0; });
  }
  std::vector<std::string> verified() const {
    std::lock_guard lock(mutex_);
    return verified_;
  }

 private:
  // Counts itself and notifies before blocking, which is what lets wait_until_waiting return. The
  // count drops again once released.
  void wait_while_held() const {
    std::unique_lock lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !held_; });
    --waiting_;
  }
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  // Mutable because hash and verify are const overrides; all these fields are read and written
  // under mutex_.
  mutable std::vector<std::string> verified_;
  mutable int waiting_ = 0;
  bool held_ = false;
};

// For an address with a password, an unknown address and one made only by a link, each failed
// sign-in must make exactly one verify call. The hash checked must carry the "hashed:" prefix this
// hasher's hash produces, so every refusal costs the same work.
TEST_F(ServiceTest, EverySignInPaysForOneHashCheck) {
  auto hasher = std::make_shared<HeldHasher>();
  hasher_ = hasher;
  auto service = make();
  ASSERT_TRUE(service->sign_up("known@example.com", "secret1").ok());
  ASSERT_TRUE(service->send_sign_in_link("linked@example.com", true).ok());
  for (const char* email : {"known@example.com", "unknown@example.com", "linked@example.com"}) {
    const size_t before = hasher->verified().size();
    auto in = service->sign_in_with_password(email, "wrong-secret");
    ASSERT_FALSE(in.ok());
    EXPECT_EQ(in.status().message(), "Invalid login credentials") << email;
    const auto verified = hasher->verified();
    ASSERT_EQ(verified.size(), before + 1) << email;
    EXPECT_EQ(verified.back().rfind("hashed:", 0), 0u) << email << ": checked against a hash made like any other";
  }
}

// A sign-in or sign-up is held inside the hasher on another thread while another account pulls.
// The pull must finish, which shows hashing does not hold anything pull needs.
TEST_F(ServiceTest, RequestsAreAnsweredWhileAPasswordHashes) {
  auto hasher = std::make_shared<HeldHasher>();
  hasher_ = hasher;
  auto service = make();
  // Made before the first hold, so this sign-up's own hashing runs straight through.
  const Caller reader = *service->account_for((*service->sign_up("r@example.com", "secret1"))["access_token"]);
  struct Case {
    const char* name;
    std::function<void()> hashing;
  } cases[] = {
      {"a sign-in", [&] { EXPECT_FALSE(service->sign_in_with_password("r@example.com", "wrong-secret").ok()); }},
      {"a sign-up", [&] { EXPECT_TRUE(service->sign_up("new@example.com", "secret1").ok()); }},
  };
  for (const auto& c : cases) {
    hasher->hold();
    std::thread hashing(c.hashing);
    // Without this wait the pull could run before the other thread reaches the hasher and would
    // prove nothing.
    hasher->wait_until_waiting();
    auto pulled = std::async(std::launch::async, [&] { return service->pull(reader, ""); });
    // Generous: this only keeps a held lock from hanging the test; an answer comes at once.
    const bool answered = pulled.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Release must come before join, or join would wait on a thread that is still held.
    hasher->release();
    hashing.join();
    EXPECT_TRUE(answered) << c.name;
    EXPECT_TRUE(pulled.get().ok()) << c.name;
  }
}

// ordered_json keeps the keys in the order written; created_at has a fixed default, so the merge
// test can check it is kept.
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

// A sync body always names all four lists; compiles defaults to an empty one.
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

// Two sessions of one account, one from sign-up and one from sign-in; the fixture's default leaves
// confirmation off, so both succeed.
Devices devices_of(Service& service, const std::string& email) {
  const auto up = service.sign_up(email, "secret1");
  const auto in = service.sign_in_with_password(email, "secret1");
  return {*service.account_for((*up)["access_token"]), *service.account_for((*in)["access_token"])};
}

TEST_F(ServiceTest, SyncKeepsAccountsApart) {
  auto service = make();
  const Devices a = devices_of(*service, "a@example.com");
  const Devices b = devices_of(*service, "b@example.com");
  // Device b.second pulls nothing that account a pushed.
  ASSERT_TRUE(service->push(a.first, payload(ojson::array({prompt("p1", "A's", "2025-03-02")}))).ok());
  EXPECT_TRUE((*service->pull(b.second, ""))["prompts"].empty());
  ASSERT_EQ((*service->pull(a.second, ""))["prompts"].size(), 1u);
  // The same id under another account is another record.
  ASSERT_TRUE(service->push(b.first, payload(ojson::array({prompt("p1", "B's", "2025-03-01")}))).ok());
  EXPECT_EQ((*service->pull(a.second, ""))["prompts"][0]["title"], "A's");
  EXPECT_EQ((*service->pull(b.second, ""))["prompts"][0]["title"], "B's");
}

// A pull skips only what the same device's latest push changed; a second device of the account
// gets it.
TEST_F(ServiceTest, APullLeavesOutOnlyWhatTheSameDevicesLatestPushChanged) {
  auto service = make();
  const Devices d = devices_of(*service, "a@example.com");
  ASSERT_TRUE(service->push(d.first, payload(ojson::array({prompt("p1", "mine", "2025-03-02")}))).ok());
  EXPECT_TRUE((*service->pull(d.first, ""))["prompts"].empty()) << "the device has what it just pushed";
  EXPECT_EQ((*service->pull(d.second, ""))["prompts"].size(), 1u);
  // A device that cleared its library pushes nothing and gets everything back.
  ASSERT_TRUE(service->push(d.first, payload(ojson::array())).ok());
  EXPECT_EQ((*service->pull(d.first, ""))["prompts"].size(), 1u);
}

// A push replaces a prompt only if its updated_at is strictly newer, and even then the first
// created_at stays. A compile never changes once stored.
TEST_F(ServiceTest, MergeByUpdatedAtKeepsCreatedAtAndCompilesNeverChange) {
  auto service = make();
  const Devices d = devices_of(*service, "a@example.com");
  const ojson compile = {
      {"id", "c1"}, {"prompt_id", "p1"}, {"mode", "quick"}, {"compiled_json", "{}"}, {"created_at", "2025-03-02"}};
  ASSERT_TRUE(
      service->push(d.first, payload(ojson::array({prompt("p1", "first", "2025-03-02")}), ojson::array({compile})))
          .ok());
  // Taken before any of the cases run; it is used to pull changes since this point.
  const std::string since = (*service->pull(d.second, ""))["serverTime"];

  struct Case {
    const char* name;
    ojson incoming;
    const char* title_after;
  } cases[] = {
      {"older", prompt("p1", "older", "2025-03-01"), "first"},
      {"equal", prompt("p1", "equal", "2025-03-02"), "first"},
      {"newer, with another created_at", prompt("p1", "newer", "2025-03-03", "1999"), "newer"},
  };
  // Each case also pushes a compile whose mode is changed to master; stored compiles keep quick.
  for (const auto& c : cases) {
    ojson changed_compile = compile;
    changed_compile["mode"] = "master";
    ASSERT_TRUE(service->push(d.first, payload(ojson::array({c.incoming}), ojson::array({changed_compile}))).ok());
    const ojson all = *service->pull(d.second, "");
    EXPECT_EQ(all["prompts"][0]["title"], c.title_after) << c.name;
    EXPECT_EQ(all["prompts"][0]["created_at"], "2025-03-01T00:00:00+00:00") << c.name;
    EXPECT_EQ(all["compiles"][0]["mode"], "quick") << c.name;
  }
  // Since the second device's first pull only the newer prompt changed; the server's time moves on.
  const ojson later = *service->pull(d.second, since);
  ASSERT_EQ(later["prompts"].size(), 1u);
  EXPECT_TRUE(later["compiles"].empty());
  EXPECT_GT(later["serverTime"].get<std::string>(), since);
}

// Three bodies that must be refused: a bare array, a payload missing its compiles list, and a
// prompt without an id.
TEST_F(ServiceTest, PushRefusesUnreadableBodies) {
  auto service = make();
  const Caller account = devices_of(*service, "a@example.com").first;
  ojson no_list = payload(ojson::array());
  no_list.erase("compiles");
  ojson no_id = payload(ojson::array({ojson{{"updated_at", "x"}}}));
  for (const ojson& body : {ojson::array(), no_list, no_id}) {
    auto pushed = service->push(account, body);
    ASSERT_FALSE(pushed.ok()) << body.dump();
    EXPECT_EQ(pushed.status().code(), StatusCode::kInvalidArgument);
  }
  EXPECT_TRUE((*service->pull(devices_of(*service, "b@example.com").first, ""))["prompts"].empty());
}

}  // namespace
}  // namespace korvanta::standin
