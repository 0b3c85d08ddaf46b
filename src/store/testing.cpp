/*
 * Test seams into DbState: one swaps its clock under its mutex, the other runs a callback on the
 * connection under the connection lock, unless that lock is poisoned.
 */
#include "testing.h"

namespace korvanta::store {

void set_clock_for_testing(DbState& state, std::unique_ptr<ClockSource> clock) {
  std::lock_guard<std::mutex> guard(state.mutex_);
  state.clock_ = std::move(clock);
}

Status run_locked_for_testing(DbState& state, const std::function<Status(sqlite3*)>& work) {
  ConnectionLock lock(state);
  if (lock.poisoned()) return Status::internal(std::string(kPoisonedLock));
  return work(lock.connection());
}

}  // namespace korvanta::store
