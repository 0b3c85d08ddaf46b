// The store's own JSON output: compact (no white space), keys in field order, and a fixed escape table.
// The writers append to `out` and cannot fail; texts are valid UTF-8 by the time they get here.
#pragma once

#include <string>
#include <string_view>

#include "records.h"

namespace korvanta::store {

// Appends `text` as a JSON string: '"' and '\' escaped, control bytes as \b \t \n \f \r or \u00xx,
// every other byte (non-ASCII UTF-8, '/', 0x7F) unchanged.
void write_json_string(std::string& out, std::string_view text);

template <class Text>
void write_prompt_json(const BasicPrompt<Text>& record, std::string& out);
template <class Text>
void write_compile_json(const BasicCompile<Text>& record, std::string& out);
template <class Text>
void write_project_json(const BasicProject<Text>& record, std::string& out);
template <class Text>
void write_template_json(const BasicTemplate<Text>& record, std::string& out);
void write_storage_info_json(const StorageInfo& record, std::string& out);

// Bytes of a record's texts; sizes a list's answer once instead of growing it row by row.
template <class Text>
std::size_t text_size(const BasicPrompt<Text>& r) {
  return r.id.size() + r.title.size() + r.raw_input.size() + r.created_at.size() +
         (r.project_id ? r.project_id->size() : 0) + r.updated_at.size();
}
template <class Text>
std::size_t text_size(const BasicCompile<Text>& r) {
  return r.id.size() + r.prompt_id.size() + r.mode.size() + r.compiled_json.size() + r.created_at.size();
}
template <class Text>
std::size_t text_size(const BasicProject<Text>& r) {
  return r.id.size() + r.name.size() + r.description.size() + r.created_at.size() + r.updated_at.size();
}
template <class Text>
std::size_t text_size(const BasicTemplate<Text>& r) {
  return r.id.size() + r.title.size() + r.category.size() + r.body.size() + r.created_at.size() + r.updated_at.size();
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
