// Seams for the store's own tests and benchmarks; not for the application.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "clock.h"
#include "frame.h"
#include "store/store.h"

namespace korvanta::store {

// Replaces the clock that time stamps come from. REQUIRES: no command is running.
void set_clock_for_testing(DbState& state, std::unique_ptr<ClockSource> clock);

// Runs `work` holding the connection lock, as a command does. A `work` that throws poisons the lock,
// exactly as a fault inside a command would. Answers the poisoned-lock error without running it when
// the lock is already poisoned.
Status run_locked_for_testing(DbState& state, const std::function<Status(sqlite3*)>& work);

// The opening's step that adds a missing column (`change` is its ALTER TABLE statement): a column another
// program added first counts as added.
Status add_column_for_testing(sqlite3* connection, std::string_view table, std::string_view column,
                              std::string_view change);

}  // namespace korvanta::store
