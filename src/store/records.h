// The five records the store exchanges with the front end. Plain values; the field order is the order
// of the JSON keys and of the columns every whole-row statement names.
//
// The four stored records come in two forms: owning texts (Prompt, ...) for records the store makes or
// receives, and viewing texts (PromptRow, ...) for rows read from a query, whose bytes live in the
// TextArena of the read so that a long list costs a few allocations instead of one per field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace korvanta::store {

template <class Text>
struct BasicPrompt {
  Text id;
  Text title;
  Text raw_input;
  Text created_at;
  bool is_favorite = false;
  std::optional<Text> project_id;  // absent: JSON null, SQL NULL; "" is a present value
  Text updated_at;
  bool deleted = false;
};

template <class Text>
struct BasicCompile {
  Text id;
  Text prompt_id;
  Text mode;
  Text compiled_json;  // kept as text; the store never parses it
  Text created_at;
};

template <class Text>
struct BasicProject {
  Text id;
  Text name;
  Text description;
  Text created_at;
  Text updated_at;
  bool deleted = false;
};

template <class Text>
struct BasicTemplate {
  Text id;
  Text title;
  Text category;
  Text body;
  bool is_favorite = false;
  Text created_at;
  Text updated_at;
  bool deleted = false;
};

using Prompt = BasicPrompt<std::string>;
using Compile = BasicCompile<std::string>;
using Project = BasicProject<std::string>;
using Template = BasicTemplate<std::string>;

using PromptRow = BasicPrompt<std::string_view>;
using CompileRow = BasicCompile<std::string_view>;
using ProjectRow = BasicProject<std::string_view>;
using TemplateRow = BasicTemplate<std::string_view>;

struct StorageInfo {
  std::uint64_t db_size_bytes = 0;
  std::int64_t prompt_count = 0;
  std::int64_t compile_count = 0;
  std::int64_t project_count = 0;
  std::int64_t template_count = 0;
};

// The one field table of each record: its fields in order, each with its JSON key, which is also its
// column's name. The argument reader, the JSON writer, the row reader and the column lists all go through
// it. `Fields<R>::visit(record, f)` calls f(key, member) for each field in order while f returns true; the
// record may be owning or viewing, const or not.
template <class Record>
struct Fields;

template <class Text>
struct Fields<BasicPrompt<Text>> {
  static constexpr std::string_view kName = "Prompt";
  static constexpr std::string_view kTable = "prompts";
  template <class R, class F>
  static bool visit(R& r, F&& f) {
    return f("id", r.id) && f("title", r.title) && f("raw_input", r.raw_input) && f("created_at", r.created_at) &&
           f("is_favorite", r.is_favorite) && f("project_id", r.project_id) && f("updated_at", r.updated_at) &&
           f("deleted", r.deleted);
  }
};

template <class Text>
struct Fields<BasicCompile<Text>> {
  static constexpr std::string_view kName = "Compile";
  static constexpr std::string_view kTable = "compiles";
  template <class R, class F>
  static bool visit(R& r, F&& f) {
    return f("id", r.id) && f("prompt_id", r.prompt_id) && f("mode", r.mode) && f("compiled_json", r.compiled_json) &&
           f("created_at", r.created_at);
  }
};

template <class Text>
struct Fields<BasicProject<Text>> {
  static constexpr std::string_view kName = "Project";
  static constexpr std::string_view kTable = "projects";
  template <class R, class F>
  static bool visit(R& r, F&& f) {
    return f("id", r.id) && f("name", r.name) && f("description", r.description) && f("created_at", r.created_at) &&
           f("updated_at", r.updated_at) && f("deleted", r.deleted);
  }
};

template <class Text>
struct Fields<BasicTemplate<Text>> {
  static constexpr std::string_view kName = "Template";
  static constexpr std::string_view kTable = "templates";
  template <class R, class F>
  static bool visit(R& r, F&& f) {
    return f("id", r.id) && f("title", r.title) && f("category", r.category) && f("body", r.body) &&
           f("is_favorite", r.is_favorite) && f("created_at", r.created_at) && f("updated_at", r.updated_at) &&
           f("deleted", r.deleted);
  }
};

template <>
struct Fields<StorageInfo> {
  template <class R, class F>
  static bool visit(R& r, F&& f) {
    return f("db_size_bytes", r.db_size_bytes) && f("prompt_count", r.prompt_count) &&
           f("compile_count", r.compile_count) && f("project_count", r.project_count) &&
           f("template_count", r.template_count);
  }
};

template <class Record, class F>
bool for_each_field(Record& record, F&& f) {
  return Fields<std::remove_const_t<Record>>::visit(record, f);
}

template <class Record>
std::size_t field_count() {
  std::size_t count = 0;
  Record record{};
  for_each_field(record, [&](std::string_view, const auto&) { return ++count, true; });
  return count;
}

}  // namespace korvanta::store
