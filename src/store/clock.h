// Identifiers and time stamps the store makes for the rows it creates.
#pragma once

#include <cstdint>
#include <string>

namespace korvanta::store {

// An instant in UTC: whole seconds since 1970-01-01T00:00:00 and the nanoseconds past them.
struct UtcTime {
  std::int64_t seconds = 0;
  std::uint32_t nanos = 0;  // 0 to 999,999,999
};

// Where a DbState takes the current time from; tests hand in a fixed one.
struct ClockSource {
  virtual ~ClockSource() = default;
  virtual UtcTime now() = 0;
};

// The system's real-time clock.
struct SystemClock final : ClockSource {
  UtcTime now() override;
};

// RFC 3339 text with "+00:00" as the offset: the fraction is left out when the nanoseconds are 0, else
// written with 3, 6 or 9 digits, the fewest that hold the value exactly.
std::string format_time_stamp(UtcTime time);

// A random version-4 UUID, 36 lower-case hyphenated characters, from the operating system's random
// source. Throws std::system_error when that source fails (no sensible identifier can be made then).
std::string new_identifier();

}  // namespace korvanta::store
