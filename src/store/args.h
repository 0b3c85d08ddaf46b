// Reading a call's arguments: plain texts and flags by key, and whole records (object or array form).
// Every refusal is the argument error "invalid args `KEY` for command `NAME`: REASON".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "records.h"
#include "common/result.h"
#include "store/store.h"

namespace korvanta::store {

struct CallArguments {
  std::string_view command;
  const Payload& payload;
};

Result<std::string> read_text_arg(const CallArguments& call, std::string_view key);
Result<bool> read_flag_arg(const CallArguments& call, std::string_view key);
// A string gives the text; null or a missing key give none.
Result<std::optional<std::string>> read_optional_text_arg(const CallArguments& call, std::string_view key);

// The record under `key` in a call's arguments (object or array form). A refusal is the whole argument
// error, ending with the reader's reason.
Result<Prompt> read_prompt_arg(std::string_view command, std::string_view key, const Payload& arguments);
Result<Compile> read_compile_arg(std::string_view command, std::string_view key, const Payload& arguments);
Result<Project> read_project_arg(std::string_view command, std::string_view key, const Payload& arguments);
Result<Template> read_template_arg(std::string_view command, std::string_view key, const Payload& arguments);

// Reads one JSON value as a record; the error is the bare reason ("missing field `id`", ...).
template <class Record>
Result<Record> read_record(const nlohmann::json& value);
extern template Result<Prompt> read_record<Prompt>(const nlohmann::json&);
extern template Result<Compile> read_record<Compile>(const nlohmann::json&);
extern template Result<Project> read_record<Project>(const nlohmann::json&);
extern template Result<Template> read_record<Template>(const nlohmann::json&);

// How a refusal names the value it found: "null", "boolean `true`", "integer `1`", "string \"x\"", ...
std::string describe_found_value(const nlohmann::json& value);

// What parse_call_json leaves in place of a string that holds an unpaired surrogate. Where a text is
// expected it is refused with "invalid value: string with an unpaired surrogate, expected a string".
nlohmann::json lone_surrogate_marker();
bool is_lone_surrogate_marker(const nlohmann::json& value);

}  // namespace korvanta::store
