// The five records the store exchanges with the front end. Plain values; the field order is the order
// of the JSON keys and of the columns every whole-row statement names.
//
// The four stored records come in two forms: owning texts (Prompt, ...) for records the store makes or
// receives, and viewing texts (PromptRow, ...) for rows read from a query, whose bytes live in the
// TextArena of the read so that a long list costs a few allocations instead of one per field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace korvanta::store
