/*
 * Keeps accounts, sessions, refresh tokens, emailed link tokens and synced records in a SQLite
 * file in the data folder, and signs access tokens with a 32-byte secret kept beside it. Sign-up,
 * password sign-in and refresh hand out sessions through session_for, and check_token accepts an
 * access token only while its session is unrevoked. push merges records in one transaction and
 * tags them with an id stored on the caller's session, which pull uses to leave them out. mutex_
 * guards the database, last_stamp_ and refuse_tokens_, while password hashing runs outside it.
 */
#include "service.h"

#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "token.h"

namespace korvanta::standin {

namespace {

using ojson = nlohmann::ordered_json;

// One prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  // A SQL text that fails to prepare throws with SQLite's message, so every Statement that exists
  // holds a prepared handle.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement& bind(int i, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so temporaries such as lower(email_in) can be
    // bound, and the explicit length keeps any embedded NUL.
    sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& bind(int i, std::int64_t n) {
    sqlite3_bind_int64(stmt_, i, n);
    return *this;
  }
  // True while a row is there.
  bool step() {
    // Any code other than a row or the end throws, such as a constraint failure or a lock still
    // busy after the timeout. In this file only push and open catch it.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(sqlite3_errmsg(db_));
  }
  std::string text(int col) const {
    // A NULL column gives a null pointer and comes back as an empty string, so use is_null to tell
    // the two apart.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
  }
  std::int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
  bool is_null(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Runs statements that return no rows. SQLite's message is copied before it is freed, and the copy
// is thrown.
void exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error(text);
  }
}

// IF NOT EXISTS lets this run on every start. A NULL password_hash marks an account made through a
// sign-in link, and a NULL confirmed_at an unconfirmed one. The used flags make tokens single-use,
// and the index serves pull's scan by account and change time.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users (
  id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, password_hash TEXT, confirmed_at TEXT,
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (
  id TEXT PRIMARY KEY, user_id TEXT NOT NULL, revoked INTEGER NOT NULL DEFAULT 0, last_push TEXT);
CREATE TABLE IF NOT EXISTS refresh_tokens (
  token TEXT PRIMARY KEY, session_id TEXT NOT NULL, used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS mail_tokens (
  token TEXT PRIMARY KEY, user_id TEXT NOT NULL, used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS records (
  account_id TEXT NOT NULL, kind TEXT NOT NULL, id TEXT NOT NULL, updated_at TEXT NOT NULL,
  body TEXT NOT NULL, changed_at TEXT NOT NULL, changed_by TEXT, PRIMARY KEY (account_id, kind, id));
CREATE INDEX IF NOT EXISTS records_changed ON records (account_id, changed_at);
)";

// Addresses are lowered both when stored and when looked up, so any case the client sends matches.
// The unsigned cast keeps high bytes from reaching tolower as negative values.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Requires exactly one '@' with something on each side and no whitespace: "a@b" passes, while
// "@b", "a@", "a@b@c" and "a b@c" fail.
bool plausible_email(const std::string& email) {
  const size_t at = email.find('@');
  return at != std::string::npos && at > 0 && at + 1 < email.size() && email.find('@', at + 1) == std::string::npos &&
         email.find_first_of(" \t\r\n") == std::string::npos;
}

// Reuses the file only when it holds exactly 32 bytes; a missing, shorter or longer file is
// replaced by 32 fresh random bytes.
std::string read_or_make_secret(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string secret((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (secret.size() == 32) return secret;
  secret.assign(32, '\0');
  randombytes_buf(secret.data(), secret.size());
  // Created readable by the user alone before any byte is written.
  const std::string tmp = file.string() + ".new";
  std::FILE* out = std::fopen(tmp.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write " + tmp);
  ::chmod(tmp.c_str(), 0600);
  const bool written = std::fwrite(secret.data(), 1, secret.size(), out) == secret.size();
  if (std::fclose(out) != 0 || !written) throw std::runtime_error("cannot write " + tmp);
  // Because the bytes are written under a second name first, the key file appears under its own
  // name only once it is complete.
  std::filesystem::rename(tmp, file);
  return secret;
}

// Sets the order in which push checks and writes the kinds, and the keys of pull's answer; a push
// must carry all four.
const char* kRecordKinds[] = {"projects", "templates", "prompts", "compiles"};

}  // namespace

// Every failure throws, and open turns it into an io_error status. sodium_init comes first because
// randombytes_buf and the default hasher need libsodium.
Service::Service(Options options) : options_(std::move(options)) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
  if (!options_.now_micros) {
    options_.now_micros = [] {
      return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
  if (!options_.hasher) options_.hasher = argon2id_hasher();
  std::filesystem::create_directories(options_.data_dir);
  // folder_lock_ is set up over the folder before any file in it is read or written.
  folder_lock_.emplace(options_.data_dir);
  std::filesystem::permissions(options_.data_dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  const std::filesystem::path key_file = options_.data_dir / "signing.key";
  secret_ = read_or_make_secret(key_file);
  // A secret left readable by an older copy or by hand is the user's alone from now on.
  ::chmod(key_file.c_str(), 0600);
  // Hashes a random password no one is told, once at start. Sign-in checks unknown addresses
  // against it, so they cost the same single verify as known ones. A hasher that fails here stops
  // the start.
  const auto absent = options_.hasher->hash(random_token(16));
  if (!absent) throw std::runtime_error("cannot hash a password");
  absent_hash_ = *absent;
  const std::string db_file = (options_.data_dir / "standin.sqlite3").string();
  // sqlite3_open can leave a handle even when it fails, so that handle is closed; db_ stays null
  // only when SQLite could not allocate one.
  if (sqlite3_open(db_file.c_str(), &db_) != SQLITE_OK) {
    const std::string cause = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + db_file + ": " + cause);
  }
  ::chmod(db_file.c_str(), 0600);
  sqlite3_busy_timeout(db_, 5000);
  exec(db_, kSchema);
}

Result<std::unique_ptr<Service>> Service::open(Options options) {
  try {
    return std::unique_ptr<Service>(new Service(std::move(options)));
  } catch (const std::exception& e) {
    return Status::io_error(e.what());
  }
}

Service::~Service() {
  sqlite3_close(db_);
}

// routes sets this from the control file before each request, under the same lock check_token
// reads it with.
void Service::set_refuse_tokens(bool refuse) {
  std::lock_guard lock(mutex_);
  refuse_tokens_ = refuse;
}

std::int64_t Service::now_seconds() const {
  return options_.now_micros() / 1'000'000;
}

// Each call returns a later time than the last. A clock that repeats or goes back yields the last
// value plus one: a last value of 7'000'000 with a clock reading of 6'500'000 gives 7'000'001. The
// zero-padded, fixed-width UTC text sorts the way the times do, which pull's comparison and
// ordering rely on. Needs mutex_ held.
std::string Service::stamp() {
  std::int64_t now = options_.now_micros();
  if (now <= last_stamp_) now = last_stamp_ + 1;
  last_stamp_ = now;
  const std::time_t seconds = static_cast<std::time_t>(now / 1'000'000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%06lld+00:00", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<long long>(now % 1'000'000));
  return text;
}

// Returns JSON null when no user has the id; user_for turns that into user_not_found.
ojson Service::user_json(const std::string& user_id) {
  Statement q(db_, "SELECT email, confirmed_at, created_at, updated_at FROM users WHERE id = ?");
  q.bind(1, user_id);
  if (!q.step()) return nullptr;
  ojson confirmed = q.is_null(1) ? ojson(nullptr) : ojson(q.text(1));
  return ojson{{"id", user_id},
               {"aud", "authenticated"},
               {"role", "authenticated"},
               {"email", q.text(0)},
               {"email_confirmed_at", confirmed},
               {"confirmed_at", confirmed},
               {"app_metadata", {{"provider", "email"}, {"providers", {"email"}}}},
               {"user_metadata", ojson::object()},
               {"identities", ojson::array()},
               {"created_at", q.text(2)},
               {"updated_at", q.text(3)}};
}

// An empty session_id starts a new session, and refresh passes its own to continue one. Each call
// stores a new refresh token and signs an access token whose exp is now plus access_ttl_seconds:
// 1000 and 3600 give 4600. Needs mutex_ held.
ojson Service::session_for(const std::string& user_id, std::string session_id) {
  if (session_id.empty()) {
    session_id = random_uuid();
    Statement(db_, "INSERT INTO sessions (id, user_id) VALUES (?, ?)").bind(1, session_id).bind(2, user_id).step();
  }
  const std::string refresh_token = random_token(24);
  Statement(db_, "INSERT INTO refresh_tokens (token, session_id) VALUES (?, ?)")
      .bind(1, refresh_token)
      .bind(2, session_id)
      .step();
  ojson user = user_json(user_id);
  const std::int64_t now = now_seconds();
  const std::int64_t expires_at = now + options_.access_ttl_seconds;
  nlohmann::json claims = {{"aud", "authenticated"},
                           {"exp", expires_at},
                           {"iat", now},
                           {"iss", options_.public_url + "/auth/v1"},
                           {"sub", user_id},
                           {"email", user["email"]},
                           {"role", "authenticated"},
                           {"session_id", session_id}};
  return ojson{{"access_token", sign_token(claims, secret_)},
               {"token_type", "bearer"},
               {"expires_in", options_.access_ttl_seconds},
               {"expires_at", expires_at},
               {"refresh_token", refresh_token},
               {"user", user}};
}

// Appends each message to outbox.txt in the data folder instead of sending it.
void Service::send_mail(const std::string& to, const std::string& subject, const std::string& link) {
  const std::filesystem::path outbox = options_.data_dir / "outbox.txt";
  std::ofstream out(outbox, std::ios::app);
  out << "To: " << to << "\nSubject: " << subject << "\n\n" << link << "\n\n";
  ::chmod(outbox.c_str(), 0600);
}

// The cheap checks run first: the address format, then a password under six bytes ("abcde" fails,
// and routes answers it with 422). An address already on file gets its user back, not a session.
// The exception is a confirmed address while confirmation is off, which gives already_exists. A
// new user is confirmed and signed in at once when confirm_email is off, and is mailed a signup
// link otherwise.
Result<ojson> Service::sign_up(const std::string& email_in, const std::string& password) {
  const std::string email = lower(email_in);
  if (!plausible_email(email)) {
    return Status::invalid_argument("Unable to validate email address: invalid format", "validation_failed");
  }
  if (password.size() < 6) {
    return Status::invalid_argument("Password should be at least 6 characters.", "weak_password");
  }
  // Hashing happens before the lock so other requests are not held up; the hash goes unused when
  // the address is taken.
  const auto hash = options_.hasher->hash(password);
  if (!hash) return Status::internal("Could not hash the password", "unexpected_failure");
  std::lock_guard lock(mutex_);
  Statement existing(db_, "SELECT id, confirmed_at IS NOT NULL, password_hash IS NULL FROM users WHERE email = ?");
  existing.bind(1, email);
  if (existing.step()) {
    const bool confirmed = existing.integer(1) == 1;
    if (confirmed && !options_.confirm_email) {
      return Status::already_exists("User already registered", "user_already_exists");
    }
    // Whoever signs up for an address that has an account gets no say over it: the password stays, nothing
    // is confirmed, and only the owner's mailbox receives the way in.
    const std::string user_id = existing.text(0);
    // Column 2 is 1 when the account has no password, so it is sent a sign-in link; otherwise a
    // signup confirmation link goes out.
    mail_link(user_id, email, existing.integer(2) == 1);
    return user_json(user_id);
  }
  const std::string now = stamp();
  const std::string user_id = random_uuid();
  Statement(db_,
            "INSERT INTO users (id, email, password_hash, confirmed_at, created_at, updated_at) "
            "VALUES (?, ?, ?, NULL, ?, ?)")
      .bind(1, user_id)
      .bind(2, email)
      .bind(3, *hash)
      .bind(4, now)
      .bind(5, now)
      .step();
  if (!options_.confirm_email) {
    Statement(db_, "UPDATE users SET confirmed_at = ? WHERE id = ?").bind(1, now).bind(2, user_id).step();
    return session_for(user_id);
  }
  mail_link(user_id, email, false);
  return user_json(user_id);
}

// Each call stores another token, and earlier unused ones stay valid. verify_link looks only at
// the token, never at the type.
void Service::mail_link(const std::string& user_id, const std::string& email, bool sign_in_link) {
  const std::string token = random_token(24);
  Statement(db_, "INSERT INTO mail_tokens (token, user_id) VALUES (?, ?)").bind(1, token).bind(2, user_id).step();
  const std::string link =
      options_.public_url + "/auth/v1/verify?type=" + (sign_in_link ? "magiclink" : "signup") + "&token=" + token;
  send_mail(email, sign_in_link ? "Your sign-in link" : "Confirm your signup", link);
}

// The row is read under the lock and the password is checked outside it; the lock is then taken
// again for session_for. An account without a password counts as unknown. Confirmation is checked
// after the password, so a wrong password for an unconfirmed address still reads as invalid
// credentials.
Result<ojson> Service::sign_in_with_password(const std::string& email_in, const std::string& password) {
  std::string user_id, hash;
  bool confirmed = false;
  {
    std::lock_guard lock(mutex_);
    Statement q(db_, "SELECT id, password_hash, confirmed_at IS NOT NULL FROM users WHERE email = ?");
    q.bind(1, lower(email_in));
    if (q.step() && !q.is_null(1)) {
      user_id = q.text(0);
      hash = q.text(1);
      confirmed = q.integer(2) == 1;
    }
  }
  // Outside the lock, and as costly for an unknown address as for a known one.
  const bool known = !hash.empty();
  const bool matches = options_.hasher->verify(known ? hash : absent_hash_, password);
  if (!known || !matches) {
    return Status::invalid_argument("Invalid login credentials", "invalid_credentials");
  }
  if (!confirmed) return Status::invalid_argument("Email not confirmed", "email_not_confirmed");
  std::lock_guard lock(mutex_);
  return session_for(user_id);
}

// The whole method runs under the lock, so two uses of one token cannot both see it unused. An
// unknown token and a revoked session both answer not found.
Result<ojson> Service::refresh(const std::string& refresh_token) {
  std::lock_guard lock(mutex_);
  Statement q(db_,
              "SELECT r.session_id, r.used, s.revoked, s.user_id FROM refresh_tokens r JOIN sessions s "
              "ON s.id = r.session_id WHERE r.token = ?");
  q.bind(1, refresh_token);
  // Column 2 is the session's revoked flag, and column 1 is the token's used flag.
  if (!q.step() || q.integer(2) != 0) {
    return Status::invalid_argument("Invalid Refresh Token: Refresh Token Not Found", "refresh_token_not_found");
  }
  const std::string session_id = q.text(0);
  if (q.integer(1) != 0) {
    // A rotated token used again: someone else holds it, so the whole session ends.
    Statement(db_, "UPDATE sessions SET revoked = 1 WHERE id = ?").bind(1, session_id).step();
    return Status::invalid_argument("Invalid Refresh Token: Already Used", "refresh_token_already_used");
  }
  // Rotation: the session goes on under a new refresh token; the used one never works again.
  Statement(db_, "UPDATE refresh_tokens SET used = 1 WHERE token = ?").bind(1, refresh_token).step();
  return session_for(q.text(3), session_id);
}

// A known address gets a link whatever its state. An unknown one is created without a password
// only when create_user is set, and is refused with otp_disabled otherwise. Both successes answer
// an empty object, so the reply does not show whether the address existed.
Result<ojson> Service::send_sign_in_link(const std::string& email_in, bool create_user) {
  std::lock_guard lock(mutex_);
  const std::string email = lower(email_in);
  if (!plausible_email(email)) {
    return Status::invalid_argument("Unable to validate email address: invalid format", "validation_failed");
  }
  Statement q(db_, "SELECT id FROM users WHERE email = ?");
  q.bind(1, email);
  std::string user_id;
  if (q.step()) {
    user_id = q.text(0);
  } else if (create_user) {
    user_id = random_uuid();
    const std::string now = stamp();
    Statement(db_,
              "INSERT INTO users (id, email, password_hash, confirmed_at, created_at, updated_at) "
              "VALUES (?, ?, NULL, NULL, ?, ?)")
        .bind(1, user_id)
        .bind(2, email)
        .bind(3, now)
        .bind(4, now)
        .step();
  } else {
    return Status::invalid_argument("Signups not allowed for otp", "otp_disabled");
  }
  mail_link(user_id, email, true);
  return ojson::object();
}

// A token works once: it is marked used, and COALESCE keeps the first confirmation time. The
// returned address is shown on the verify page, and failure there is answered with 403.
Result<std::string> Service::verify_link(const std::string& token) {
  std::lock_guard lock(mutex_);
  Statement q(db_,
              "SELECT m.user_id, u.email FROM mail_tokens m JOIN users u ON u.id = m.user_id "
              "WHERE m.token = ? AND m.used = 0");
  q.bind(1, token);
  if (!q.step()) {
    return Status::permission_denied("Email link is invalid or has expired", "otp_expired");
  }
  const std::string now = stamp();
  Statement(db_, "UPDATE mail_tokens SET used = 1 WHERE token = ?").bind(1, token).step();
  Statement(db_, "UPDATE users SET confirmed_at = COALESCE(confirmed_at, ?), updated_at = ? WHERE id = ?")
      .bind(1, now)
      .bind(2, now)
      .bind(3, q.text(0))
      .step();
  return q.text(1);
}

Result<Caller> Service::account_for(const std::string& access_token) {
  std::lock_guard lock(mutex_);
  return check_token(access_token);
}

// Expects mutex_ held. Every refusal carries the same message, whether it comes from the
// refuse-tokens switch, a token verify_token rejects at the current second, claims without string
// sub and session_id, or a session that is revoked, missing or another user's.
Result<Caller> Service::check_token(const std::string& access_token) {
  const auto refused = [] {
    return Status::permission_denied(
        "invalid JWT: unable to parse or verify signature, token is expired or its session ended", "bad_jwt");
  };
  if (refuse_tokens_) return refused();
  const auto claims = verify_token(access_token, secret_, now_seconds());
  if (!claims || !(*claims)["sub"].is_string() || !(*claims)["session_id"].is_string()) return refused();
  // A signed-out session's tokens are refused even before they expire.
  Statement q(db_, "SELECT 1 FROM sessions WHERE id = ? AND user_id = ? AND revoked = 0");
  q.bind(1, (*claims)["session_id"].get<std::string>()).bind(2, (*claims)["sub"].get<std::string>());
  if (!q.step()) return refused();
  return Caller{(*claims)["sub"], (*claims)["session_id"]};
}

// A valid token whose user row is gone gives user_not_found rather than bad_jwt.
Result<ojson> Service::user_for(const std::string& access_token) {
  std::lock_guard lock(mutex_);
  auto account = check_token(access_token);
  if (!account.ok()) return account.status();
  ojson user = user_json(account->account);
  if (user.is_null()) return Status::permission_denied("User from sub claim in JWT does not exist", "user_not_found");
  return user;
}

// Any token failure becomes unauthenticated (401). "local" revokes the token's own session and
// "others" every other session of the user. Any other word, including routes' default "global",
// revokes them all, and revoked sessions then fail both check_token and refresh.
Status Service::sign_out(const std::string& access_token, const std::string& scope) {
  std::lock_guard lock(mutex_);
  const auto caller = check_token(access_token);
  if (!caller.ok()) return Status::unauthenticated("invalid JWT", "bad_jwt");
  const std::string& user = caller->account;
  const std::string& session = caller->session;
  if (scope == "local") {
    Statement(db_, "UPDATE sessions SET revoked = 1 WHERE id = ?").bind(1, session).step();
  } else if (scope == "others") {
    Statement(db_, "UPDATE sessions SET revoked = 1 WHERE user_id = ? AND id <> ?")
        .bind(1, user)
        .bind(2, session)
        .step();
  } else {
    Statement(db_, "UPDATE sessions SET revoked = 1 WHERE user_id = ?").bind(1, user).step();
  }
  return Status::success();
}

namespace {

// The record's own `updated_at` (a compile's `created_at`), or nothing when the record cannot be merged.
std::optional<std::string> merge_stamp(const ojson& record, bool compile) {
  // A compile needs a string id, created_at and prompt_id, and other kinds need a string id and
  // updated_at. For example, {"id":"p1","updated_at":"x"} passes as a prompt but not as a compile.
  if (!record.is_object() || !record.contains("id") || !record["id"].is_string()) return std::nullopt;
  const char* key = compile ? "created_at" : "updated_at";
  if (!record.contains(key) || !record[key].is_string()) return std::nullopt;
  if (compile && (!record.contains("prompt_id") || !record["prompt_id"].is_string())) return std::nullopt;
  return record[key].get<std::string>();
}

}  // namespace

// Every list must be present and every record readable before anything is locked or written, so
// one bad record rejects the whole push. In the transaction, new records are inserted and existing
// compiles are left alone. Other existing records are replaced only for a later updated_at,
// keeping the stored created_at. changed counts the rows written, and any exception rolls all of
// them back.
Result<ojson> Service::push(const Caller& caller, const ojson& payload) {
  const std::string& account = caller.account;
  if (!payload.is_object()) return Status::invalid_argument("The body must be a JSON object.");
  for (const char* kind : kRecordKinds) {
    if (!payload.contains(kind) || !payload[kind].is_array()) {
      return Status::invalid_argument(std::string("The body has no ") + kind + " list.");
    }
    for (const auto& record : payload[kind]) {
      if (!merge_stamp(record, std::string_view(kind) == "compiles")) {
        return Status::invalid_argument(std::string("A record in ") + kind + " cannot be read.");
      }
    }
  }
  std::lock_guard lock(mutex_);
  // IMMEDIATE takes the write lock at the start, so any wait for another writer happens here, not
  // midway through the records.
  exec(db_, "BEGIN IMMEDIATE");
  try {
    const std::string push_id = random_token(12);
    // Each push replaces last_push, so pull skips only this session's latest push; rows from its
    // earlier pushes come back like anyone's.
    Statement(db_, "UPDATE sessions SET last_push = ? WHERE id = ?").bind(1, push_id).bind(2, caller.session).step();
    std::int64_t changed = 0;
    for (const char* kind : kRecordKinds) {
      const bool compile = std::string_view(kind) == "compiles";
      for (const auto& incoming : payload[kind]) {
        const std::string id = incoming["id"], updated = *merge_stamp(incoming, compile);
        Statement q(db_, "SELECT updated_at, body FROM records WHERE account_id = ? AND kind = ? AND id = ?");
        q.bind(1, account).bind(2, kind).bind(3, id);
        ojson record = incoming;
        if (q.step()) {
          // Compiles never change; other records only for a newer `updated_at`, keeping `created_at`.
          if (compile || !(updated > q.text(0))) continue;
          const ojson stored = ojson::parse(q.text(1), nullptr, false);
          if (stored.is_object() && stored.contains("created_at")) record["created_at"] = stored["created_at"];
        }
        Statement(db_,
                  "INSERT OR REPLACE INTO records (account_id, kind, id, updated_at, body, changed_at, changed_by) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)")
            .bind(1, account)
            .bind(2, kind)
            .bind(3, id)
            .bind(4, updated)
            .bind(5, record.dump())
            .bind(6, stamp())
            .bind(7, push_id)
            .step();
        ++changed;
      }
    }
    exec(db_, "COMMIT");
    return ojson{{"ok", true}, {"changed", changed}};
  } catch (const std::exception& e) {
    exec(db_, "ROLLBACK");
    return Status::io_error(e.what());
  }
}

// serverTime is stamped before reading while the lock is held, so every later write gets a greater
// changed_at and passing it back as since misses none of them. An empty since returns every
// record. A session that never pushed has a NULL last_push, and IS NOT then keeps every row.
Result<ojson> Service::pull(const Caller& caller, const std::string& since) {
  std::lock_guard lock(mutex_);
  const std::string server_time = stamp();
  ojson answer = ojson::object();
  for (const char* kind : kRecordKinds) {
    Statement q(db_,
                "SELECT body FROM records WHERE account_id = ? AND kind = ? AND changed_at > ? AND "
                "changed_by IS NOT (SELECT last_push FROM sessions WHERE id = ?) ORDER BY changed_at, id");
    q.bind(1, caller.account).bind(2, kind).bind(3, since).bind(4, caller.session);
    ojson list = ojson::array();
    while (q.step()) list.push_back(ojson::parse(q.text(0)));
    answer[kind] = std::move(list);
  }
  answer["serverTime"] = server_time;
  return answer;
}

}  // namespace korvanta::standin
