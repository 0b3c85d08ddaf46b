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

// Each field is its key with the punctuation around it (one append), then its value.
void write_bool(std::string& out, bool value) {
  out.append(value ? "true" : "false");
}

template <class Integer>
void write_integer(std::string& out, Integer value) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

void write_json_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t run_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const char escape = kEscape[byte];
    if (escape == 0) continue;
    out.append(text.data() + run_start, i - run_start);
    const char sequence[6] = {'\\', escape, '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
    out.append(sequence, escape == 'u' ? 6 : 2);
    run_start = i + 1;
  }
  out.append(text.data() + run_start, text.size() - run_start);
  out.push_back('"');
}

template <class Text>
void write_prompt_json(const BasicPrompt<Text>& record, std::string& out) {
  out.append(R"({"id":)");
  write_json_string(out, record.id);
  out.append(R"(,"title":)");
  write_json_string(out, record.title);
  out.append(R"(,"raw_input":)");
  write_json_string(out, record.raw_input);
  out.append(R"(,"created_at":)");
  write_json_string(out, record.created_at);
  out.append(R"(,"is_favorite":)");
  write_bool(out, record.is_favorite);
  out.append(R"(,"project_id":)");
  if (record.project_id) {
    write_json_string(out, *record.project_id);
  } else {
    out.append("null");
  }
  out.append(R"(,"updated_at":)");
  write_json_string(out, record.updated_at);
  out.append(R"(,"deleted":)");
  write_bool(out, record.deleted);
  out.push_back('}');
}

template <class Text>
void write_compile_json(const BasicCompile<Text>& record, std::string& out) {
  out.append(R"({"id":)");
  write_json_string(out, record.id);
  out.append(R"(,"prompt_id":)");
  write_json_string(out, record.prompt_id);
  out.append(R"(,"mode":)");
  write_json_string(out, record.mode);
  out.append(R"(,"compiled_json":)");
  write_json_string(out, record.compiled_json);
  out.append(R"(,"created_at":)");
  write_json_string(out, record.created_at);
  out.push_back('}');
}

template <class Text>
void write_project_json(const BasicProject<Text>& record, std::string& out) {
  out.append(R"({"id":)");
  write_json_string(out, record.id);
  out.append(R"(,"name":)");
  write_json_string(out, record.name);
  out.append(R"(,"description":)");
  write_json_string(out, record.description);
  out.append(R"(,"created_at":)");
  write_json_string(out, record.created_at);
  out.append(R"(,"updated_at":)");
  write_json_string(out, record.updated_at);
  out.append(R"(,"deleted":)");
  write_bool(out, record.deleted);
  out.push_back('}');
}

template <class Text>
void write_template_json(const BasicTemplate<Text>& record, std::string& out) {
  out.append(R"({"id":)");
  write_json_string(out, record.id);
  out.append(R"(,"title":)");
  write_json_string(out, record.title);
  out.append(R"(,"category":)");
  write_json_string(out, record.category);
  out.append(R"(,"body":)");
  write_json_string(out, record.body);
  out.append(R"(,"is_favorite":)");
  write_bool(out, record.is_favorite);
  out.append(R"(,"created_at":)");
  write_json_string(out, record.created_at);
  out.append(R"(,"updated_at":)");
  write_json_string(out, record.updated_at);
  out.append(R"(,"deleted":)");
  write_bool(out, record.deleted);
  out.push_back('}');
}

void write_storage_info_json(const StorageInfo& record, std::string& out) {
  out.append(R"({"db_size_bytes":)");
  write_integer(out, record.db_size_bytes);
  out.append(R"(,"prompt_count":)");
  write_integer(out, record.prompt_count);
  out.append(R"(,"compile_count":)");
  write_integer(out, record.compile_count);
  out.append(R"(,"project_count":)");
  write_integer(out, record.project_count);
  out.append(R"(,"template_count":)");
  write_integer(out, record.template_count);
  out.push_back('}');
}

template void write_prompt_json(const Prompt&, std::string&);
template void write_prompt_json(const PromptRow&, std::string&);
template void write_compile_json(const Compile&, std::string&);
template void write_compile_json(const CompileRow&, std::string&);
template void write_project_json(const Project&, std::string&);
template void write_project_json(const ProjectRow&, std::string&);
template void write_template_json(const Template&, std::string&);
template void write_template_json(const TemplateRow&, std::string&);

}  // namespace korvanta::store
