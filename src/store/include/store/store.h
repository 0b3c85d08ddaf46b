// The local store: one SQLite file holding prompts, their compiles, projects, templates and settings,
// and the 28 commands through which the front end reads and changes them.
//
// This is the store's one public header: the application and the harness include nothing else of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"

struct sqlite3;

namespace korvanta::store {

class ConnectionLock;
struct ClockSource;

// The one open connection of the process, behind one lock. The connection is opened without SQLite's own
// mutex, so this lock is the only thing that keeps two users apart. When a holder's work is cut short by a
// fault (an exception) while it holds the lock, the lock becomes poisoned for good and every later command
// answers the poisoned-lock error without touching the database.
// Created by open_database; the application owns it until the process ends.
struct DbState {
  DbState(sqlite3* connection, std::unique_ptr<ClockSource> clock) noexcept;
  ~DbState();  // closes the connection
  DbState(const DbState&) = delete;
  DbState& operator=(const DbState&) = delete;

 private:
  friend class ConnectionLock;
  friend void set_clock_for_testing(DbState&, std::unique_ptr<ClockSource>);
  std::mutex mutex_;
  sqlite3* connection_;                 // guarded by mutex_
  bool poisoned_ = false;               // guarded by mutex_; never cleared
  std::unique_ptr<ClockSource> clock_;  // guarded by mutex_
};

// Full path of the database file; get_storage_info reads its size.
struct DbPath {
  std::filesystem::path path;
};

// Creates the file's directory, opens (or creates) the file, creates the tables and adds the columns that
// later versions introduced. On any failure writes "<message>: <cause>" to standard error and ends the
// process with exit code 101. Call once per process, before any command is dispatched.
std::unique_ptr<DbState> open_database(const std::filesystem::path& db_file);

// The same opening without ending the process: on failure the status's text is "<message>: <cause>".
// Nothing of a failed opening is undone (directory, file, added columns stay).
Result<std::unique_ptr<DbState>> try_open_database(const std::filesystem::path& db_file);

// A call's body: a parsed JSON value (normally an object of arguments) or raw bytes.
using Payload = std::variant<nlohmann::json, std::vector<std::uint8_t>>;

// Reads a call's JSON text as the store's commands expect it. A string holding an unpaired UTF-16
// surrogate ("\ud800", which JSON.stringify writes for a lone half of a pair) does not spoil the whole
// call: the argument under which it stands is refused, naming its key and the cause. nullopt when the
// text is no JSON. Works on any depth of nesting without recursion.
std::optional<nlohmann::json> parse_call_json(std::string_view text);

// The application-wide states as the shell's registry holds them; null means not registered.
struct StoreStates {
  DbState* db = nullptr;
  const DbPath* path = nullptr;
};

// A call's answer: the exact JSON text, or the failure whose text is the error the caller receives.
using Answer = Result<std::string>;

// Runs one call to completion on the calling thread and answers it. A name that is no store command is
// answered "Command <name> not found". Never throws.
Answer dispatch_command(std::string_view name, const Payload& payload, const StoreStates& states);

// True for exactly the 28 command names of the store (byte for byte, case-sensitive).
bool is_store_command(std::string_view name);

}  // namespace korvanta::store
