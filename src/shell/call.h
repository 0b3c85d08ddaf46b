// One call from the page: its body and the one answer it gets.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace korvanta::shell {

// A call's body: parsed JSON (normally an object of arguments) or raw bytes. The same type the store's
// dispatcher takes.
using Payload = std::variant<nlohmann::json, std::vector<std::uint8_t>>;

// Reads the JSON text of a call that names no service, as its handler expects it (the store keeps a
// string with a lone surrogate as a marker so it can refuse that one argument by name); nullopt when the
// text is no JSON.
using CallParser = std::function<std::optional<nlohmann::json>(std::string_view text)>;

// The answer channel of one call. Answers exactly once: a value (exact JSON text) or an error text. A
// responder dropped without an answer answers an error itself, so the page's promise always settles.
// Move-only; not thread-safe (calls live on the main thread).
class Responder {
 public:
  using Sink = std::function<void(bool ok, std::string text)>;

  Responder(std::string command, Sink sink) : command_(std::move(command)), sink_(std::move(sink)) {}
  Responder(Responder&& other) noexcept : command_(std::move(other.command_)), sink_(std::move(other.sink_)) {
    other.sink_ = nullptr;
  }
  Responder& operator=(Responder&&) = delete;
  Responder(const Responder&) = delete;
  ~Responder() {
    if (sink_) error("Command " + command_ + " ended without an answer");
  }

  void value(std::string json_text) { send(true, std::move(json_text)); }
  void value_of(const nlohmann::json& v) {
    send(true, v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  void error(std::string text) { send(false, std::move(text)); }
  bool answered() const { return !sink_; }
  const std::string& command() const { return command_; }

 private:
  void send(bool ok, std::string text) {
    if (!sink_) return;
    Sink sink = std::move(sink_);
    sink_ = nullptr;
    sink(ok, std::move(text));
  }
  std::string command_;
  Sink sink_;
};

}  // namespace korvanta::shell
