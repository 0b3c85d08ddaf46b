// Reading a service call's arguments. Errors are texts the page receives.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "../call.h"

namespace korvanta::shell {

struct ArgumentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline const nlohmann::json& argument_object(std::string_view command, const Payload& args) {
  const auto* object = std::get_if<nlohmann::json>(&args);
  if (!object || !object->is_object())
    throw ArgumentError("invalid args for command " + std::string(command) + ": expected an object");
  return *object;
}

inline std::optional<std::string> optional_text(std::string_view command, const nlohmann::json& object,
                                                const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_string())
    throw ArgumentError("invalid args `" + std::string(key) + "` for command " + std::string(command) +
                        ": expected a text");
  return it->get<std::string>();
}

inline std::string required_text(std::string_view command, const nlohmann::json& object, const char* key) {
  auto value = optional_text(command, object, key);
  if (!value)
    throw ArgumentError("invalid args `" + std::string(key) + "` for command " + std::string(command) + ": command " +
                        std::string(command) + " missing required key " + key);
  return *value;
}

inline bool optional_flag(std::string_view command, const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return false;
  if (!it->is_boolean())
    throw ArgumentError("invalid args `" + std::string(key) + "` for command " + std::string(command) +
                        ": expected a boolean");
  return it->get<bool>();
}

// The nested "options" object; an empty one when absent.
inline const nlohmann::json& options_of(std::string_view command, const nlohmann::json& object) {
  static const nlohmann::json empty = nlohmann::json::object();
  auto it = object.find("options");
  if (it == object.end() || it->is_null()) return empty;
  if (!it->is_object())
    throw ArgumentError("invalid args `options` for command " + std::string(command) + ": expected an object");
  return *it;
}

}  // namespace korvanta::shell
