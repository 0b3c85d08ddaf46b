// Errors as values, one shape for the whole native code: a step gives a Status (success or why it failed)
// or a Result<T> (a value or the Status that prevented it). Nothing throws across a layer.
//
// The text is what a person reads and is kept byte for byte as the step worded it; the code is for callers
// that act on the kind of failure (the account service picks its HTTP status by it); the reason is an
// optional short machine-readable name that a peer protocol may need beside the text.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace korvanta {

enum class StatusCode {
  kOk,
  kInvalidArgument,   // the caller's input is malformed
  kNotFound,          // what was asked for does not exist
  kAlreadyExists,     // what was to be created exists
  kPermissionDenied,  // the caller may not do this
  kUnauthenticated,   // the caller's identity could not be checked
  kUnavailable,       // a peer or resource cannot be reached now; trying later may work
  kNotSupported,      // a well-formed request this build does not serve
  kCorruption,        // stored or received data is damaged or fails its check
  kIOError,           // the operating system or a database refused
  kInternal,          // a broken promise inside the program
};

// "Invalid argument", "Not found", ...; "OK" for kOk.
std::string_view code_name(StatusCode code);

class [[nodiscard]] Status {
 public:
  // Success.
  Status() = default;
  static Status success() { return Status(); }

  static Status invalid_argument(std::string text, std::string reason = {}) {
    return {StatusCode::kInvalidArgument, std::move(text), std::move(reason)};
  }
  static Status not_found(std::string text, std::string reason = {}) {
    return {StatusCode::kNotFound, std::move(text), std::move(reason)};
  }
  static Status already_exists(std::string text, std::string reason = {}) {
    return {StatusCode::kAlreadyExists, std::move(text), std::move(reason)};
  }
  static Status permission_denied(std::string text, std::string reason = {}) {
    return {StatusCode::kPermissionDenied, std::move(text), std::move(reason)};
  }
  static Status unauthenticated(std::string text, std::string reason = {}) {
    return {StatusCode::kUnauthenticated, std::move(text), std::move(reason)};
  }
  static Status unavailable(std::string text, std::string reason = {}) {
    return {StatusCode::kUnavailable, std::move(text), std::move(reason)};
  }
  static Status not_supported(std::string text, std::string reason = {}) {
    return {StatusCode::kNotSupported, std::move(text), std::move(reason)};
  }
  static Status corruption(std::string text, std::string reason = {}) {
    return {StatusCode::kCorruption, std::move(text), std::move(reason)};
  }
  static Status io_error(std::string text, std::string reason = {}) {
    return {StatusCode::kIOError, std::move(text), std::move(reason)};
  }
  static Status internal(std::string text, std::string reason = {}) {
    return {StatusCode::kInternal, std::move(text), std::move(reason)};
  }

  bool ok() const { return code_ == StatusCode::kOk; }
  StatusCode code() const { return code_; }
  // Empty on success.
  const std::string& message() const { return message_; }
  std::string take_message() { return std::move(message_); }
  const std::string& reason() const { return reason_; }

  // For logs: "Not found: <text>", or "OK".
  std::string to_string() const;

 private:
  Status(StatusCode code, std::string text, std::string reason)
      : code_(code), message_(std::move(text)), reason_(std::move(reason)) {}

  StatusCode code_ = StatusCode::kOk;
  std::string message_;
  std::string reason_;
};

}  // namespace korvanta
