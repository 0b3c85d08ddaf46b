/*
 * Supplies times and identifiers. SystemClock::now splits the system clock into whole seconds and
 * nanoseconds since 1970. format_time_stamp turns such a time into a UTC date-time text ending in
 * "+00:00", using civil_from_days. new_identifier draws 16 random bytes from getrandom and prints
 * them as a version-4 UUID.
 */
#include "clock.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

namespace korvanta::store {
namespace {

struct CivilDate {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

// Days since 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's civil_from_days).
CivilDate civil_from_days(std::int64_t days) {
  // Shifts the count so that day 0 is 0000-03-01; with March as the first month, the leap day
  // falls at the end of each year.
  days += 719468;
  // Floor division into 400-year eras of 146097 days, so dates before 0000-03-01 land in a
  // negative era.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto day_of_era = static_cast<unsigned>(days - era * 146097);
  const unsigned year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const unsigned day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Traced for days 0: day_of_era is 135080, year_of_era 369 and day_of_year 306, so shifted_month
  // is 10, giving day 1, month 1 and year 369 + 1600 + 1 = 1970.
  const unsigned shifted_month = (5 * day_of_year + 2) / 153;
  const unsigned day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
  const unsigned month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
  const std::int64_t year = static_cast<std::int64_t>(year_of_era) + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

}  // namespace

UtcTime SystemClock::now() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
  std::int64_t seconds = nanos / 1'000'000'000;
  std::int64_t rest = nanos % 1'000'000'000;
  // Division truncates toward zero, so a time before 1970 borrows one second: -1 ns becomes
  // seconds -1 with nanos 999999999.
  if (rest < 0) {
    rest += 1'000'000'000;
    --seconds;
  }
  return {seconds, static_cast<std::uint32_t>(rest)};
}

std::string format_time_stamp(UtcTime time) {
  std::int64_t days = time.seconds / 86400;
  std::int64_t second_of_day = time.seconds % 86400;
  // The same borrow for days: seconds -1 becomes day -1 at second 86399, printed as
  // 1969-12-31T23:59:59.
  if (second_of_day < 0) {
    second_of_day += 86400;
    --days;
  }
  const CivilDate date = civil_from_days(days);
  char text[48];
  int length = std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(date.year),
                             date.month, date.day, static_cast<int>(second_of_day / 3600),
                             static_cast<int>(second_of_day / 60 % 60), static_cast<int>(second_of_day % 60));
  const std::uint32_t nanos = time.nanos;
  // The fraction takes 3, 6 or 9 digits, the fewest that hold it exactly, and is left out at zero:
  // 500000000 ns gives ".500", 1000 ns gives ".000001" and 1500 ns gives ".000001500".
  if (nanos % 1'000'000 == 0 && nanos != 0) {
    length += std::snprintf(text + length, sizeof text - length, ".%03u", nanos / 1'000'000);
  } else if (nanos % 1'000 == 0 && nanos != 0) {
    length += std::snprintf(text + length, sizeof text - length, ".%06u", nanos / 1'000);
  } else if (nanos != 0) {
    length += std::snprintf(text + length, sizeof text - length, ".%09u", nanos);
  }
  std::string stamp(text, static_cast<std::size_t>(length));
  stamp.append("+00:00");
  return stamp;
}

std::string new_identifier() {
  unsigned char bytes[16];
  std::size_t filled = 0;
  // getrandom may fill fewer bytes than asked or be interrupted, so the loop retries until all 16
  // bytes are filled and throws on any other error.
  while (filled < sizeof bytes) {
    const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "random source failed");
    }
    filled += static_cast<std::size_t>(got);
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  id.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 layout, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) id.push_back('-');
    id.push_back(kHex[bytes[i] >> 4]);
    id.push_back(kHex[bytes[i] & 0xF]);
  }
  return id;
}

}  // namespace korvanta::store
