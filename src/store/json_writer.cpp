#include "json_writer.h"

#include <array>
#include <charconv>

namespace korvanta::store {
namespace {

// 0: byte passes unchanged; otherwise the character after the backslash ('u' for \u00xx).
constexpr auto kEscape = [] {
  std::array<char, 256> table{};
  for (int byte = 0; byte < 0x20; ++byte) table[byte] = 'u';
  table['\b'] = 'b';
  table['\t'] = 't';
  table['\n'] = 'n';
  table['\f'] = 'f';
  table['\r'] = 'r';
  table['"'] = '"';
  table['\\'] = '\\';
  return table;
}();

void write_key(std::string& out, std::string_view key, bool first) {
  if (!first) out.push_back(',');
  out.push_back('"');
  out.append(key);  // keys are plain snake_case, nothing to escape
  out.append("\":");
}

void write_text_field(std::string& out, std::string_view key, std::string_view value, bool first = false) {
  write_key(out, key, first);
  write_json_string(out, value);
}

void write_bool_field(std::string& out, std::string_view key, bool value) {
  write_key(out, key, false);
  out.append(value ? "true" : "false");
}

template <class Integer>
void write_integer_field(std::string& out, std::string_view key, Integer value, bool first = false) {
  write_key(out, key, first);
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

void write_json_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.reserve(out.size() + text.size() + 2);
  out.push_back('"');
  std::size_t run_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const char escape = kEscape[byte];
    if (escape == 0) continue;
    out.append(text.data() + run_start, i - run_start);
    out.push_back('\\');
    out.push_back(escape);
    if (escape == 'u') {
      out.append("00");
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    }
    run_start = i + 1;
  }
  out.append(text.data() + run_start, text.size() - run_start);
  out.push_back('"');
}

void write_prompt_json(const Prompt& record, std::string& out) {
  out.push_back('{');
  write_text_field(out, "id", record.id, true);
  write_text_field(out, "title", record.title);
  write_text_field(out, "raw_input", record.raw_input);
  write_text_field(out, "created_at", record.created_at);
  write_bool_field(out, "is_favorite", record.is_favorite);
  write_key(out, "project_id", false);
  if (record.project_id) {
    write_json_string(out, *record.project_id);
  } else {
    out.append("null");
  }
  write_text_field(out, "updated_at", record.updated_at);
  write_bool_field(out, "deleted", record.deleted);
  out.push_back('}');
}

void write_compile_json(const Compile& record, std::string& out) {
  out.push_back('{');
  write_text_field(out, "id", record.id, true);
  write_text_field(out, "prompt_id", record.prompt_id);
  write_text_field(out, "mode", record.mode);
  write_text_field(out, "compiled_json", record.compiled_json);
  write_text_field(out, "created_at", record.created_at);
  out.push_back('}');
}

void write_project_json(const Project& record, std::string& out) {
  out.push_back('{');
  write_text_field(out, "id", record.id, true);
  write_text_field(out, "name", record.name);
  write_text_field(out, "description", record.description);
  write_text_field(out, "created_at", record.created_at);
  write_text_field(out, "updated_at", record.updated_at);
  write_bool_field(out, "deleted", record.deleted);
  out.push_back('}');
}

void write_template_json(const Template& record, std::string& out) {
  out.push_back('{');
  write_text_field(out, "id", record.id, true);
  write_text_field(out, "title", record.title);
  write_text_field(out, "category", record.category);
  write_text_field(out, "body", record.body);
  write_bool_field(out, "is_favorite", record.is_favorite);
  write_text_field(out, "created_at", record.created_at);
  write_text_field(out, "updated_at", record.updated_at);
  write_bool_field(out, "deleted", record.deleted);
  out.push_back('}');
}

void write_storage_info_json(const StorageInfo& record, std::string& out) {
  out.push_back('{');
  write_integer_field(out, "db_size_bytes", record.db_size_bytes, true);
  write_integer_field(out, "prompt_count", record.prompt_count);
  write_integer_field(out, "compile_count", record.compile_count);
  write_integer_field(out, "project_count", record.project_count);
  write_integer_field(out, "template_count", record.template_count);
  out.push_back('}');
}

}  // namespace korvanta::store
