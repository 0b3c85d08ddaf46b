// A value or the Status that prevented it (see status.h).
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "common/status.h"

namespace korvanta {

template <class T>
class [[nodiscard]] Result {
  static_assert(!std::is_same_v<std::remove_cv_t<T>, Status>, "a Status alone says success or failure");

 public:
  Result(T value) : state_(std::move(value)) {}  // NOLINT: implicit, so a step can `return value;`
  // REQUIRES: !status.ok(). A success without a value is a fault of the caller; it reads as an internal
  // failure rather than as a value nobody made.
  Result(Status status)  // NOLINT: implicit, so a step can `return status;`
      : state_(status.ok() ? Status::internal("a result was given success without a value") : std::move(status)) {}

  bool ok() const { return state_.index() == 0; }

  // REQUIRES: ok()
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  // Success when ok().
  Status status() const& { return ok() ? Status() : std::get<1>(state_); }
  Status status() && { return ok() ? Status() : std::get<1>(std::move(state_)); }

 private:
  std::variant<T, Status> state_;
};

}  // namespace korvanta
