// The local account and cloud service: accounts with argon2id password hashes, sessions with signed,
// expiring access tokens and rotating refresh tokens, mails written to an outbox file, and each account's
// synchronised records, merged by `updated_at`. Everything lives in one SQLite file in the data folder.
// The HTTP layer (routes.cpp) only translates requests into these calls and their Status into answers.
//
// A failure's Status carries the text the client shows and, for the authentication endpoints, the
// protocol's error code as its reason. The codes say what went wrong in the protocol's terms: the
// authentication client reads a wrong password, an unconfirmed address or a spent refresh token as a bad
// request (invalid_argument), a token that does not hold as permission_denied, except at sign-out, where it
// is unauthenticated.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "common/status.h"
#include "folder_lock.h"
#include "password.h"

struct sqlite3;

namespace korvanta::standin {

struct Options {
  std::filesystem::path data_dir;  // holds "standin.sqlite3", "signing.key" and "outbox.txt"
  std::string anon_key;            // the public key clients send as `apikey`
  std::string public_url;          // how clients reach the service, e.g. "http://127.0.0.1:8791"
  bool confirm_email = true;       // sign-up needs the e-mailed link before the first sign-in
  std::int64_t access_ttl_seconds = 3600;
  // Microseconds since the epoch; tests move it.
  std::function<std::int64_t()> now_micros;
  // argon2id unless a test hands in its own.
  std::shared_ptr<const PasswordHasher> hasher;
};

// Who calls the cloud API: the account and the session its access token belongs to.
struct Caller {
  std::string account;
  std::string session;
};

class Service {
 public:
  // Opens (or creates) the data folder, readable by the user alone, its database and its signing secret, and
  // holds the folder against any other service. Fails with the cause (an I/O error) when that fails.
  static Result<std::unique_ptr<Service>> open(Options options);
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  const Options& options() const { return options_; }

  // A new address gets an account; an address that has one keeps its password and its confirmation, and
  // its owner is mailed again. Password hashing runs outside the lock, so other requests go on meanwhile.
  Result<nlohmann::ordered_json> sign_up(const std::string& email, const std::string& password);
  Result<nlohmann::ordered_json> sign_in_with_password(const std::string& email, const std::string& password);
  Result<nlohmann::ordered_json> refresh(const std::string& refresh_token);
  // Mails a sign-in link, creating the account when the address is new and `create_user` is set.
  Result<nlohmann::ordered_json> send_sign_in_link(const std::string& email, bool create_user);
  // Confirms the account behind a mailed link; answers the confirmed address.
  Result<std::string> verify_link(const std::string& token);
  Result<nlohmann::ordered_json> user_for(const std::string& access_token);
  // Ends the token's session ("local"), or every session of its account ("global", "others"). Only a live
  // session's token may.
  Status sign_out(const std::string& access_token, const std::string& scope);

  // The account and session a valid access token belongs to.
  Result<Caller> account_for(const std::string& access_token);
  // REQUIRES: `payload` nests no deeper than kMaxBodyDepth (json_depth.h); records are copied and written
  // out recursively.
  Result<nlohmann::ordered_json> push(const Caller& caller, const nlohmann::ordered_json& payload);
  // Every record of the account changed after `since`, except what this session's latest push itself
  // changed: the device has those already, and a sync pushes right before it pulls.
  Result<nlohmann::ordered_json> pull(const Caller& caller, const std::string& since);

  // For tests: every later token check fails as a refused token.
  void set_refuse_tokens(bool refuse);

 private:
  explicit Service(Options options);  // throws std::runtime_error; open() words it
  // A new session, or a new pair of tokens for `session_id` when it is given.
  nlohmann::ordered_json session_for(const std::string& user_id, std::string session_id = {});
  nlohmann::ordered_json user_json(const std::string& user_id);
  void send_mail(const std::string& to, const std::string& subject, const std::string& link);
  // Mails a one-time link that confirms the account: a sign-up confirmation or, for an account made by a
  // sign-in link, a sign-in link.  REQUIRES: mutex_ held
  void mail_link(const std::string& user_id, const std::string& email, bool sign_in_link);
  Result<Caller> check_token(const std::string& access_token);  // REQUIRES: mutex_ held
  std::string stamp();  // strictly increasing server time, RFC 3339 with microseconds
  std::int64_t now_seconds() const;

  Options options_;
  std::optional<FolderLock> folder_lock_;
  std::string secret_;
  // What an address without a password is checked against, so that it costs as much as a known one.
  std::string absent_hash_;
  std::mutex mutex_;  // one request at a time touches the database
  sqlite3* db_ = nullptr;
  std::int64_t last_stamp_ = 0;
  bool refuse_tokens_ = false;
};

}  // namespace korvanta::standin
