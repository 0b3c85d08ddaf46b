/*
 * Checks nesting_within against a table of texts and depth limits: brackets inside string literals
 * do not count, even after escaped quotes or backslashes, closers without openers do not push a
 * text over its limit, and a 100,000-deep text is refused.
 */
#include "json_depth.h"

#include <gtest/gtest.h>

#include <string>

namespace korvanta::standin {
namespace {

TEST(JsonDepthTest, CountsNestingOutsideStrings) {
  struct Case {
    std::string text;
    int limit;
    bool within;
  } cases[] = {
      {"{}", 1, true},
      {"[[]]", 1, false},
      {R"({"a":[{"b":1}]})", 3, true},
      {R"({"a":[{"b":1}]})", 2, false},
      {R"(["[[[[{{{{"])", 1, true},
      {R"(["\"[[[", "\\", []])", 2, true},
      {R"(["\\"], [[]])", 2, true},
      {"]]]]}}[[", 2, true},
      {"", 0, true},
      {std::string(100'000, '[') + std::string(100'000, ']'), 32, false},
  };
  // Only the first 40 characters go into a failure message, so the 200,000-character case stays
  // readable.
  for (const auto& c : cases) EXPECT_EQ(nesting_within(c.text, c.limit), c.within) << c.text.substr(0, 40);
}

}  // namespace
}  // namespace korvanta::standin
