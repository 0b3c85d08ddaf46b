/*
 * Exercises Result<T> as either a value or the Status that prevented it: half fails on odd numbers
 * and quarter passes that failure up unchanged. The tests also cover a failure's reason, a
 * move-only value, and a success Status given where a value was expected.
 */
#include "common/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace korvanta {
namespace {

Result<int> half(int n) {
  if (n % 2 != 0) return Status::invalid_argument(std::to_string(n) + " is odd");
  return n / 2;
}

// A caller passes a failure on unchanged.
Result<int> quarter(int n) {
  Result<int> h = half(n);
  // Moving from the rvalue hands the failing Status up as it is.
  if (!h.ok()) return std::move(h).status();
  return half(*h);
}

TEST(Result, CarriesAValueOrTheFailureThatPreventedIt) {
  Result<int> whole = quarter(12);
  ASSERT_TRUE(whole.ok());
  EXPECT_EQ(whole.value(), 3);
  EXPECT_TRUE(whole.status().ok());

  Result<int> first = quarter(7);
  ASSERT_FALSE(first.ok());
  EXPECT_EQ(first.status().code(), StatusCode::kInvalidArgument);
  EXPECT_EQ(first.status().message(), "7 is odd");

  Result<int> second = quarter(6);
  ASSERT_FALSE(second.ok());
  // 6 halves to 3, so the failure comes from the inner call and carries "3 is odd".
  EXPECT_EQ(second.status().message(), "3 is odd");
}

TEST(Result, KeepsTheReasonOfItsFailure) {
  Result<std::string> r = Status::already_exists("User already registered", "user_already_exists");
  EXPECT_EQ(r.status().code(), StatusCode::kAlreadyExists);
  EXPECT_EQ(r.status().reason(), "user_already_exists");
}

TEST(Result, MovesAValueThatCannotBeCopied) {
  Result<std::unique_ptr<std::string>> r = std::make_unique<std::string>("kept");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->get()->size(), 4u);
  // value() on an rvalue lets the unique_ptr move out.
  std::unique_ptr<std::string> taken = std::move(r).value();
  EXPECT_EQ(*taken, "kept");
}

// A Status that reports success but brings no value is turned into a kInternal failure with
// non-empty text.
TEST(Result, SuccessWithoutAValueReadsAsAnInternalFailure) {
  Result<int> r = Status();
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.status().code(), StatusCode::kInternal);
  EXPECT_FALSE(r.status().message().empty());
}

}  // namespace
}  // namespace korvanta
