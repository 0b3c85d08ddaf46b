/*
 * Checks the version parser and its ordering. Every string in the first table must parse or be
 * refused as marked, and a parsed version must give back its input unchanged. The second table is
 * sorted from low to high, and each neighbouring pair must compare as less one way, greater the
 * other way, and equal to itself.
 */
#include <gtest/gtest.h>

#include "common/version.h"

namespace korvanta {
namespace {

TEST(Version, ReadsSemanticVersionsStrictly) {
  struct Case {
    const char* text;
    bool reads;
  } cases[] = {
      {"0.2.0", true},
      {"1.2.3-rc.1+build.5", true},
      {"1.0.0-alpha-1", true},
      {"1.0.0+001", true},
      {"10.20.30", true},
      {"1.2", false},
      {"1.2.3.4", false},
      {"01.2.3", false},
      {"1.2.3-01", false},
      {"1.2.3-", false},
      {"1.2.3+", false},
      {"1.2.3-a..b", false},
      {"v1.2.3", false},
      {"1.2.", false},
      {"", false},
      {"1.2.3-a b", false},
      {"99999999999999999999.0.0", false},
  };
  for (const Case& c : cases) {
    auto v = parse_version(c.text);
    EXPECT_EQ(v.has_value(), c.reads) << c.text;
    if (v) {
      // The round trip keeps every part of the text, so "1.2.3-rc.1+build.5" comes back with its
      // pre-release and build parts.
      EXPECT_EQ(v->text(), c.text);
    }
  }
}

TEST(Version, OrdersByNumbersThenPreReleaseThenBuild) {
  // Each is lower than the next.
  const char* ascending[] = {
      "0.9.9",      "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta", "1.0.0-beta.2", "1.0.0-beta.11",
      "1.0.0-rc.1", "1.0.0",       "1.0.0+1",       "1.0.0+2",          "1.0.0+10",   "1.0.0+a",      "1.0.1",
      "1.1.0",      "2.0.0",
  };
  // The i + 1 bound keeps ascending[i + 1] in range: the 16 entries give 15 neighbouring pairs.
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    // Dereferencing without a check relies on every entry in the list parsing.
    auto a = *parse_version(ascending[i]);
    auto b = *parse_version(ascending[i + 1]);
    EXPECT_EQ(compare(a, b), std::strong_ordering::less) << ascending[i] << " < " << ascending[i + 1];
    EXPECT_EQ(compare(b, a), std::strong_ordering::greater) << ascending[i + 1] << " > " << ascending[i];
    EXPECT_EQ(compare(a, a), std::strong_ordering::equal) << ascending[i];
  }
}

}  // namespace
}  // namespace korvanta
