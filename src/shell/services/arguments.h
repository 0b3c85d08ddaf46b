// Reading a service call's arguments. A refusal is the text the page receives. The reader keeps the first
// refusal (a read that is refused gives an empty value, later refusals are dropped), so a handler reads
// what it needs, then checks once (refused()) before it acts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "../call.h"
#include "common/status.h"

namespace korvanta::shell {

class ArgumentReader {
 public:
  // The call's body as an object; an empty one after a refusal.
  const nlohmann::json& object(std::string_view command, const Payload& args) {
    const auto* object = std::get_if<nlohmann::json>(&args);
    if (!object || !object->is_object()) {
      refuse("invalid args for command " + std::string(command) + ": expected an object");
      return empty();
    }
    return *object;
  }

  std::optional<std::string> optional_text(std::string_view command, const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) {
      refuse("invalid args `" + std::string(key) + "` for command " + std::string(command) + ": expected a text");
      return std::nullopt;
    }
    return it->get<std::string>();
  }

  std::string required_text(std::string_view command, const nlohmann::json& object, const char* key) {
    auto value = optional_text(command, object, key);
    if (!value) {
      refuse("invalid args `" + std::string(key) + "` for command " + std::string(command) + ": command " +
             std::string(command) + " missing required key " + key);
      return {};
    }
    return *value;
  }

  bool optional_flag(std::string_view command, const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return false;
    if (!it->is_boolean()) {
      refuse("invalid args `" + std::string(key) + "` for command " + std::string(command) + ": expected a boolean");
      return false;
    }
    return it->get<bool>();
  }

  // A count of something (a whole number, not below zero); nullopt when absent.
  std::optional<std::uint64_t> optional_count(std::string_view command, const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_number_unsigned() && !(it->is_number_integer() && it->get<std::int64_t>() >= 0)) {
      refuse("invalid args `" + std::string(key) + "` for command " + std::string(command) +
             ": expected a whole number not below zero");
      return std::nullopt;
    }
    return it->get<std::uint64_t>();
  }

  // The nested "options" object; an empty one when absent.
  const nlohmann::json& options(std::string_view command, const nlohmann::json& object) {
    auto it = object.find("options");
    if (it == object.end() || it->is_null()) return empty();
    if (!it->is_object()) {
      refuse("invalid args `options` for command " + std::string(command) + ": expected an object");
      return empty();
    }
    return *it;
  }

  // A refusal of the handler's own; ignored after an earlier one.
  void refuse(std::string text) {
    if (status_.ok()) status_ = Status::invalid_argument(std::move(text));
  }

  const Status& status() const { return status_; }

  // Answers the first refusal, if there was one, and says whether it did.
  bool refused(Responder& respond) const {
    if (status_.ok()) return false;
    respond.error(status_.message());
    return true;
  }

 private:
  static const nlohmann::json& empty() {
    static const nlohmann::json object = nlohmann::json::object();
    return object;
  }
  Status status_;
};

}  // namespace korvanta::shell
