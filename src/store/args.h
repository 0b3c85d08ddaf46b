// Reading a call's arguments: plain texts and flags by key, and whole records (object or array form).
// Every refusal is the argument error "invalid args `KEY` for command `NAME`: REASON".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "records.h"
#include "result.h"
#include "store.h"

namespace korvanta::store {

struct CallArguments {
  std::string_view command;
  const Payload& payload;
};

Result<std::string> read_text_arg(const CallArguments& call, std::string_view key);
Result<bool> read_flag_arg(const CallArguments& call, std::string_view key);
// A string gives the text; null or a missing key give none.
Result<std::optional<std::string>> read_optional_text_arg(const CallArguments& call, std::string_view key);

template <class Record>
Result<Record> read_record_arg(const CallArguments& call, std::string_view key);
extern template Result<Prompt> read_record_arg<Prompt>(const CallArguments&, std::string_view);
extern template Result<Compile> read_record_arg<Compile>(const CallArguments&, std::string_view);
extern template Result<Project> read_record_arg<Project>(const CallArguments&, std::string_view);
extern template Result<Template> read_record_arg<Template>(const CallArguments&, std::string_view);

// Reads one JSON value as a record; the error is the bare reason ("missing field `id`", ...).
template <class Record>
Result<Record> read_record(const nlohmann::json& value);
extern template Result<Prompt> read_record<Prompt>(const nlohmann::json&);
extern template Result<Compile> read_record<Compile>(const nlohmann::json&);
extern template Result<Project> read_record<Project>(const nlohmann::json&);
extern template Result<Template> read_record<Template>(const nlohmann::json&);

// How a refusal names the value it found: "null", "boolean `true`", "integer `1`", "string \"x\"", ...
std::string describe_found_value(const nlohmann::json& value);

}  // namespace korvanta::store
