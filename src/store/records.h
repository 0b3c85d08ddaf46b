// The five records the store exchanges with the front end. Plain values; the field order is the order
// of the JSON keys and of the columns every whole-row statement names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvanta::store {

struct Prompt {
  std::string id;
  std::string title;
  std::string raw_input;
  std::string created_at;
  bool is_favorite = false;
  std::optional<std::string> project_id;  // absent: JSON null, SQL NULL; "" is a present value
  std::string updated_at;
  bool deleted = false;
};

struct Compile {
  std::string id;
  std::string prompt_id;
  std::string mode;
  std::string compiled_json;  // kept as text; the store never parses it
  std::string created_at;
};

struct Project {
  std::string id;
  std::string name;
  std::string description;
  std::string created_at;
  std::string updated_at;
  bool deleted = false;
};

struct Template {
  std::string id;
  std::string title;
  std::string category;
  std::string body;
  bool is_favorite = false;
  std::string created_at;
  std::string updated_at;
  bool deleted = false;
};

struct StorageInfo {
  std::uint64_t db_size_bytes = 0;
  std::int64_t prompt_count = 0;
  std::int64_t compile_count = 0;
  std::int64_t project_count = 0;
  std::int64_t template_count = 0;
};

}  // namespace korvanta::store
