/*
 * Builds the test fixture. A temporary folder comes from mkdtemp and is removed recursively on
 * destruction. A second SQLite connection to the store's file arranges and reads rows. StoreTest
 * opens the store inside that folder and swaps in a ticking clock. Members are built in
 * declaration order, so the folder exists before the store opens its file and the side connection
 * opens only after the store. call, ok and err all dispatch through dispatch_command with the
 * fixture's states.
 */
#include "store_fixture.h"

#include <cstdlib>
#include <stdexcept>

#include "store/testing.h"

namespace korvanta::store::testing {

TempDir::TempDir() {
  // mkdtemp replaces the trailing XXXXXX in place, inside pattern's own buffer, and creates a
  // folder with that unique name.
  std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-store-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports failure through ignored instead of throwing, which keeps the
  // destructor from throwing.
  std::filesystem::remove_all(path_, ignored);
}

SideConnection::SideConnection(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &connection_) != SQLITE_OK) throw std::runtime_error("side open failed");
  // Waits up to 5000 ms on a locked file instead of failing at once with SQLITE_BUSY, because the
  // store holds its own connection to the same file.
  sqlite3_busy_timeout(connection_, 5000);
}

SideConnection::~SideConnection() {
  sqlite3_close_v2(connection_);
}

void SideConnection::exec(const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    // The text falls back to "?" when SQLite gives no message.
    std::string text = message ? message : "?";
    sqlite3_free(message);
    throw std::runtime_error("side exec failed: " + text + " in " + sql);
  }
}

std::vector<std::string> SideConnection::rows(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("side prepare failed: ") + sqlite3_errmsg(connection_));
  }
  std::vector<std::string> result;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::string row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      if (column) row += '|';
      // sqlite3_column_text returns null for SQL NULL, written as "NULL". Other values are
      // converted to text, so an integer 1 reads as "1", which is how tests compare counts and
      // flags.
      const auto* text = sqlite3_column_text(statement, column);
      row += text ? reinterpret_cast<const char*>(text) : "NULL";
    }
    result.push_back(row);
  }
  sqlite3_finalize(statement);
  return result;
}

std::string SideConnection::value(const std::string& sql) {
  auto all = rows(sql);
  // Zero rows and several rows both throw. The single row may still hold several columns joined by
  // '|'.
  if (all.size() != 1) throw std::runtime_error("expected one row from " + sql);
  return all.front();
}

StoreTest::StoreTest()
    : path_{dir_.path() / "data" / "quorvel.sqlite3"},
      db_([this] {
        // An immediately invoked lambda lets the store be opened, checked and given its clock
        // inside the initializer list, before states_ takes db_.get().
        Result<std::unique_ptr<DbState>> opened = try_open_database(path_.path);
        if (!opened.ok()) throw std::runtime_error(opened.status().message());
        // Set before any command runs, so the clock's n-th now() call, counting from 0, gives its
        // start plus n seconds.
        set_clock_for_testing(**opened, std::make_unique<TickingClock>());
        return std::move(opened).value();
      }()),
      states_{db_.get(), &path_},
      side_(path_.path) {}

Answer StoreTest::call(std::string_view name, const nlohmann::json& args) {
  // std::in_place_index<0> selects Payload's JSON alternative.
  return dispatch_command(name, Payload{std::in_place_index<0>, args}, states_);
}

nlohmann::json StoreTest::ok(std::string_view name, const nlohmann::json& args) {
  Answer answer = call(name, args);
  EXPECT_TRUE(answer.ok()) << name << " failed: " << text_of(answer);
  // After recording the failed expectation, returns JSON null so the test can keep going.
  if (!answer.ok()) return nullptr;
  return nlohmann::json::parse(text_of(answer));
}

std::string StoreTest::err(std::string_view name, const nlohmann::json& args) {
  Answer answer = call(name, args);
  EXPECT_FALSE(answer.ok()) << name << " succeeded: " << text_of(answer);
  return text_of(answer);
}

std::string StoreTest::stamp(int tick) const {
  // Uses the same start as TickingClock's default and its one-second step. For example, stamp(2)
  // is the time the clock gives on its third call.
  return format_time_stamp(UtcTime{1740820500 + tick, 0});
}

}  // namespace korvanta::store::testing
