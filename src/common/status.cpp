/*
 * Turns a status code into its display name, and renders a status as that name followed by its
 * message when the status is not OK.
 */
#include "common/status.h"

#include <utility>

namespace korvanta {

std::string_view code_name(StatusCode code) {
  switch (code) {
    case StatusCode::kOk:
      return "OK";
    case StatusCode::kInvalidArgument:
      return "Invalid argument";
    case StatusCode::kNotFound:
      return "Not found";
    case StatusCode::kAlreadyExists:
      return "Already exists";
    case StatusCode::kPermissionDenied:
      return "Permission denied";
    case StatusCode::kUnauthenticated:
      return "Unauthenticated";
    case StatusCode::kUnavailable:
      return "Unavailable";
    case StatusCode::kNotSupported:
      return "Not supported";
    case StatusCode::kCorruption:
      return "Corruption";
    case StatusCode::kIOError:
      return "IO error";
    case StatusCode::kInternal:
      return "Internal";
  }
  // Reached only for a value outside the listed codes, which then reads as "Unknown".
  return "Unknown";
}

std::string Status::to_string() const {
  std::string out(code_name(code_));
  // An OK status prints just its name and drops any message; any other reads like "Not found:
  // <message>".
  if (ok()) return out;
  out.append(": ").append(message_);
  return out;
}

}  // namespace korvanta
