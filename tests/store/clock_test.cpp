// Time stamps (fewest fraction digits that hold the value, "+00:00") and identifiers (version 4).
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "store/clock.h"

namespace korvanta::store {
namespace {

// A UtcTime, given as seconds and nanoseconds, paired with its expected text.
struct StampCase {
  UtcTime time;
  const char* text;
};

class TimeStamps : public ::testing::TestWithParam<StampCase> {};

TEST_P(TimeStamps, FormatsAsRfc3339WithOffset) {
  EXPECT_EQ(format_time_stamp(GetParam().time), GetParam().text);
}

// The fraction is left out when nanoseconds are zero; otherwise it takes 3, 6 or 9 digits, the
// fewest that hold it. For example, 250'000'000 gives ".250", 123'456'000 gives ".123456", and
// 123'456'700 needs all nine. Second -1 plus 500'000'000 nanoseconds is a half second before zero,
// written with a positive fraction.
INSTANTIATE_TEST_SUITE_P(Fractions, TimeStamps,
                         ::testing::Values(StampCase{{1740820500, 0}, "2025-03-01T09:15:00+00:00"},
                                           StampCase{{1740820500, 250'000'000}, "2025-03-01T09:15:00.250+00:00"},
                                           StampCase{{1740820500, 123'456'700}, "2025-03-01T09:15:00.123456700+00:00"},
                                           StampCase{{1740820500, 123'456'000}, "2025-03-01T09:15:00.123456+00:00"},
                                           StampCase{{1740820500, 1'000}, "2025-03-01T09:15:00.000001+00:00"},
                                           StampCase{{1740820500, 1}, "2025-03-01T09:15:00.000000001+00:00"},
                                           StampCase{{1740820500, 999'999'999}, "2025-03-01T09:15:00.999999999+00:00"},
                                           StampCase{{0, 0}, "1970-01-01T00:00:00+00:00"},
                                           StampCase{{951782400, 0}, "2000-02-29T00:00:00+00:00"},
                                           StampCase{{4102444799, 0}, "2099-12-31T23:59:59+00:00"},
                                           StampCase{{-1, 500'000'000}, "1969-12-31T23:59:59.500+00:00"}));

// Only the form is checked, with the fraction limited to 3, 6 or 9 digits, since the reading
// changes each run.
TEST(TimeStamps, SystemClockGivesTodayInUtc) {
  const std::string stamp = format_time_stamp(SystemClock().now());
  EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.(\d{3}|\d{6}|\d{9}))?\+00:00)")))
      << stamp;
}

// The form fixes version digit 4 and a variant of 8, 9, a or b, all lower case. The set must end
// with 200 entries, so no two identifiers repeat.
TEST(Identifiers, AreLowerCaseVersion4UuidsAndDiffer) {
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = new_identifier();
    ASSERT_TRUE(std::regex_match(id, form)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
}  // namespace korvanta::store
