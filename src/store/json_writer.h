// The store's own JSON output: compact (no white space), keys in field order, and a fixed escape table.
// The writers append to `out` and cannot fail; texts are valid UTF-8 by the time they get here.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "records.h"

namespace korvanta::store {

// Appends `text` as a JSON string: '"' and '\' escaped, control bytes as \b \t \n \f \r or \u00xx,
// every other byte (non-ASCII UTF-8, '/', 0x7F) unchanged.
void write_json_string(std::string& out, std::string_view text);

// One field's value in the form its type has: text, boolean, optional text or whole number.
template <class Value>
void write_json_value(std::string& out, const Value& value) {
  if constexpr (std::is_same_v<Value, bool>) {
    out.append(value ? "true" : "false");
  } else if constexpr (std::is_integral_v<Value>) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) {
      write_json_value(out, *value);
    } else {
      out.append("null");
    }
  } else {
    write_json_string(out, value);
  }
}

// Any record as one JSON object, its keys in field order. Keys need no escaping.
template <class Record>
void write_record_json(const Record& record, std::string& out) {
  char separator = '{';
  for_each_field(record, [&](std::string_view key, const auto& value) {
    out.push_back(separator);
    separator = ',';
    out.push_back('"');
    out.append(key);
    out.append("\":");
    write_json_value(out, value);
    return true;
  });
  out.push_back('}');
}

template <class Text>
void write_prompt_json(const BasicPrompt<Text>& record, std::string& out) {
  write_record_json(record, out);
}
template <class Text>
void write_compile_json(const BasicCompile<Text>& record, std::string& out) {
  write_record_json(record, out);
}
template <class Text>
void write_project_json(const BasicProject<Text>& record, std::string& out) {
  write_record_json(record, out);
}
template <class Text>
void write_template_json(const BasicTemplate<Text>& record, std::string& out) {
  write_record_json(record, out);
}
inline void write_storage_info_json(const StorageInfo& record, std::string& out) {
  write_record_json(record, out);
}

// Bytes of a record's texts; sizes a list's answer once instead of growing it row by row.
template <class Record>
std::size_t text_size(const Record& record) {
  std::size_t size = 0;
  for_each_field(record, [&](std::string_view, const auto& value) {
    using Value = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<Value, std::optional<std::string>> ||
                  std::is_same_v<Value, std::optional<std::string_view>>) {
      if (value) size += value->size();
    } else if constexpr (!std::is_arithmetic_v<Value>) {
      size += value.size();
    }
    return true;
  });
  return size;
}

// A JSON array of records, in the given order; "[]" when empty.
template <class Records, class Record = typename Records::value_type>
void write_list_json(const Records& records, void (*write)(const Record&, std::string&), std::string& out) {
  constexpr std::size_t kKeysAndPunctuation = 160;  // the longest record's keys, quotes, commas, literals
  std::size_t size = out.size() + 2;
  for (const Record& record : records) size += text_size(record) + kKeysAndPunctuation;
  out.reserve(size);
  out.push_back('[');
  bool first = true;
  for (const Record& record : records) {
    if (!first) out.push_back(',');
    first = false;
    write(record, out);
  }
  out.push_back(']');
}

}  // namespace korvanta::store
