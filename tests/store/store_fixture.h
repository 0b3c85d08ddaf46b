// A fresh store in a temporary folder, a clock the test controls, and a side connection for arranging
// and inspecting the file the way another tool would.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/clock.h"
#include "store/store.h"

namespace korvanta::store::testing {

// Answers `seconds`, then one step later on every call (2025-03-01T09:15:00 by default).
struct TickingClock final : ClockSource {
  explicit TickingClock(std::int64_t start = 1740820500, std::uint32_t start_nanos = 0, std::int64_t step = 1)
      : next{start, start_nanos}, step_seconds(step) {}
  UtcTime now() override {
    UtcTime time = next;
    next.seconds += step_seconds;
    return time;
  }
  UtcTime next;
  std::int64_t step_seconds;
};

// A temporary folder removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs SQL on the file through a connection of its own (foreign keys off, as a foreign tool would have).
class SideConnection {
 public:
  explicit SideConnection(const std::filesystem::path& file);
  ~SideConnection();
  void exec(const std::string& sql);
  // Every value of every row, NULL as "NULL", columns joined by '|'.
  std::vector<std::string> rows(const std::string& sql);
  std::string value(const std::string& sql);  // the first column of the one row

 private:
  sqlite3* connection_ = nullptr;
};

// The answer's text: its JSON when the call succeeded, else its error text.
inline std::string text_of(const Answer& answer) {
  return answer.ok() ? answer.value() : answer.status().message();
}

class StoreTest : public ::testing::Test {
 protected:
  StoreTest();

  // Dispatches with the fixture's states; `args` must be a JSON object (or omitted).
  Answer call(std::string_view name, const nlohmann::json& args = nlohmann::json::object());
  // Dispatches and expects success; gives the parsed answer.
  nlohmann::json ok(std::string_view name, const nlohmann::json& args = nlohmann::json::object());
  // Dispatches and expects failure; gives the error text.
  std::string err(std::string_view name, const nlohmann::json& args = nlohmann::json::object());

  std::vector<std::string> rows(const std::string& sql) { return side_.rows(sql); }
  std::string value(const std::string& sql) { return side_.value(sql); }
  void exec(const std::string& sql) { side_.exec(sql); }

  std::string stamp(int tick) const;  // the time stamp the fixture's clock gives on its tick-th call

  TempDir dir_;
  DbPath path_;
  std::unique_ptr<DbState> db_;
  StoreStates states_;
  SideConnection side_;
};

}  // namespace korvanta::store::testing
