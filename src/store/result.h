// Errors as values: every step of a command gives a value or the error text it ends with.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace korvanta::store {

struct Error {
  std::string text;
};

// Outcome of a step that gives nothing but may fail.
class Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error.text)), failed_(true) {}  // NOLINT: implicit by design
  bool ok() const { return !failed_; }
  const std::string& text() const { return error_; }
  std::string take_text() { return std::move(error_); }

 private:
  std::string error_;
  bool failed_ = false;
};

// Outcome of a step that gives a value or fails.
template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}                 // NOLINT: implicit by design
  Result(Error error) : state_(std::move(error)) {}             // NOLINT: implicit by design
  Result(Status status) : state_(Error{status.take_text()}) {}  // REQUIRES: !status.ok()
  bool ok() const { return state_.index() == 0; }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  Error& error() { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

}  // namespace korvanta::store
