/*
 * Checks Status: the default is success with no text, and each named constructor keeps its code,
 * message and reason. to_string gives "OK" for success or "Name: text" otherwise. Text is kept
 * byte for byte, and a failure with empty text still counts as a failure.
 */
#include "common/status.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvanta {
namespace {

TEST(Status, DefaultIsSuccessWithoutText) {
  Status status;
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(status.code(), StatusCode::kOk);
  EXPECT_EQ(status.message(), "");
  EXPECT_EQ(status.reason(), "");
  EXPECT_EQ(status.to_string(), "OK");
  EXPECT_TRUE(Status::success().ok());
}

TEST(Status, EachNamedConstructorKeepsItsKindTextAndReason) {
  using Make = std::function<Status(std::string, std::string)>;
  struct Case {
    Make make;
    StatusCode code;
    std::string name;
  };
  const std::vector<Case> cases = {
      {Status::invalid_argument, StatusCode::kInvalidArgument, "Invalid argument"},
      {Status::not_found, StatusCode::kNotFound, "Not found"},
      {Status::already_exists, StatusCode::kAlreadyExists, "Already exists"},
      {Status::permission_denied, StatusCode::kPermissionDenied, "Permission denied"},
      {Status::unauthenticated, StatusCode::kUnauthenticated, "Unauthenticated"},
      {Status::unavailable, StatusCode::kUnavailable, "Unavailable"},
      {Status::not_supported, StatusCode::kNotSupported, "Not supported"},
      {Status::corruption, StatusCode::kCorruption, "Corruption"},
      {Status::io_error, StatusCode::kIOError, "IO error"},
      {Status::internal, StatusCode::kInternal, "Internal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Status status = c.make("the text", "a_reason");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.code(), c.code);
    EXPECT_EQ(status.message(), "the text");
    EXPECT_EQ(status.reason(), "a_reason");
    // The expected form is the kind's display name, a colon, a space, then the text.
    EXPECT_EQ(status.to_string(), c.name + ": the text");
  }
}

TEST(Status, KeepsTheTextByteForByte) {
  // Length 40 covers the 39 written characters plus the literal's closing NUL, so the string keeps
  // the embedded NUL, the 0xff byte and everything after them.
  const std::string text("line one\nquote \" back\\slash \0 nul \xff end", 40);
  Status status = Status::io_error(text);
  EXPECT_EQ(status.message(), text);
  // io_error called with the text alone leaves the reason empty.
  EXPECT_EQ(status.reason(), "");
  // take_message returns the same bytes as message.
  EXPECT_EQ(status.take_message(), text);
}

// Success comes from the code alone, so empty text does not turn a failure into success.
TEST(Status, AFailureWithEmptyTextIsStillAFailure) {
  Status status = Status::internal("");
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.code(), StatusCode::kInternal);
}

}  // namespace
}  // namespace korvanta
