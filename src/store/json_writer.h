// The store's own JSON output: compact (no white space), keys in field order, and a fixed escape table.
// The writers append to `out` and cannot fail; texts are valid UTF-8 by the time they get here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records.h"

namespace korvanta::store {

// Appends `text` as a JSON string: '"' and '\' escaped, control bytes as \b \t \n \f \r or \u00xx,
// every other byte (non-ASCII UTF-8, '/', 0x7F) unchanged.
void write_json_string(std::string& out, std::string_view text);

void write_prompt_json(const Prompt& record, std::string& out);
void write_compile_json(const Compile& record, std::string& out);
void write_project_json(const Project& record, std::string& out);
void write_template_json(const Template& record, std::string& out);
void write_storage_info_json(const StorageInfo& record, std::string& out);

// A JSON array of records, in the given order; "[]" when empty.
template <class Record>
void write_list_json(const std::vector<Record>& records, void (*write)(const Record&, std::string&),
                     std::string& out) {
  out.push_back('[');
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i != 0) out.push_back(',');
    write(records[i], out);
  }
  out.push_back(']');
}

}  // namespace korvanta::store
