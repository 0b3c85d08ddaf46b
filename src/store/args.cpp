#include "args.h"

#include <array>
#include <charconv>
#include <cmath>
#include <variant>

namespace korvanta::store {
namespace {

using nlohmann::json;

Error argument_error(const CallArguments& call, std::string_view key, std::string_view reason) {
  std::string text = "invalid args `";
  text.append(key).append("` for command `").append(call.command).append("`: ").append(reason);
  return Error{std::move(text)};
}

constexpr std::uint8_t kLoneSurrogateSubtype = 0xD8;
constexpr std::string_view kLoneSurrogate = "string with an unpaired surrogate";

std::string invalid_type(const json& found, std::string_view expected) {
  // A string that names no character is of the right kind but no valid text.
  std::string text = is_lone_surrogate_marker(found) && expected == "a string" ? "invalid value: " : "invalid type: ";
  text.append(describe_found_value(found)).append(", expected ").append(expected);
  return text;
}

// The value under `key`; null when the key is missing. Refuses a bytes body.
Result<const json*> look_up(const CallArguments& call, std::string_view key) {
  const auto* body = std::get_if<json>(&call.payload);
  if (body == nullptr) {
    std::string reason = "command ";
    reason.append(call.command).append(" expected a value for key ").append(key);
    reason.append(" but the IPC call used a bytes payload");
    return argument_error(call, key, reason);
  }
  if (body->is_object()) {
    auto found = body->find(key);
    if (found != body->end()) return &*found;
  }
  return static_cast<const json*>(nullptr);
}

Error missing_key(const CallArguments& call, std::string_view key) {
  std::string reason = "command ";
  reason.append(call.command).append(" missing required key ").append(key);
  return argument_error(call, key, reason);
}

// Field descriptions of the four records that arrive as arguments.
enum class Kind { kText, kFlag, kOptionalText };

template <class Record>
struct Field {
  std::string_view name;
  std::variant<std::string Record::*, bool Record::*, std::optional<std::string> Record::*> member;
  Kind kind() const { return static_cast<Kind>(member.index()); }
};

template <class Record>
struct Shape;

template <>
struct Shape<Prompt> {
  static constexpr std::string_view kName = "struct Prompt";
  static constexpr std::string_view kSequence = "struct Prompt with 8 elements";
  static constexpr std::array<Field<Prompt>, 8> kFields{{
      {"id", &Prompt::id},
      {"title", &Prompt::title},
      {"raw_input", &Prompt::raw_input},
      {"created_at", &Prompt::created_at},
      {"is_favorite", &Prompt::is_favorite},
      {"project_id", &Prompt::project_id},
      {"updated_at", &Prompt::updated_at},
      {"deleted", &Prompt::deleted},
  }};
};

template <>
struct Shape<Compile> {
  static constexpr std::string_view kName = "struct Compile";
  static constexpr std::string_view kSequence = "struct Compile with 5 elements";
  static constexpr std::array<Field<Compile>, 5> kFields{{
      {"id", &Compile::id},
      {"prompt_id", &Compile::prompt_id},
      {"mode", &Compile::mode},
      {"compiled_json", &Compile::compiled_json},
      {"created_at", &Compile::created_at},
  }};
};

template <>
struct Shape<Project> {
  static constexpr std::string_view kName = "struct Project";
  static constexpr std::string_view kSequence = "struct Project with 6 elements";
  static constexpr std::array<Field<Project>, 6> kFields{{
      {"id", &Project::id},
      {"name", &Project::name},
      {"description", &Project::description},
      {"created_at", &Project::created_at},
      {"updated_at", &Project::updated_at},
      {"deleted", &Project::deleted},
  }};
};

template <>
struct Shape<Template> {
  static constexpr std::string_view kName = "struct Template";
  static constexpr std::string_view kSequence = "struct Template with 8 elements";
  static constexpr std::array<Field<Template>, 8> kFields{{
      {"id", &Template::id},
      {"title", &Template::title},
      {"category", &Template::category},
      {"body", &Template::body},
      {"is_favorite", &Template::is_favorite},
      {"created_at", &Template::created_at},
      {"updated_at", &Template::updated_at},
      {"deleted", &Template::deleted},
  }};
};

// Tests `value` against one field and stores it; the reason text on refusal.
template <class Record>
std::optional<std::string> read_field(const Field<Record>& field, const json& value, Record& record) {
  switch (field.kind()) {
    case Kind::kText:
      if (!value.is_string()) return invalid_type(value, "a string");
      record.*std::get<0>(field.member) = value.get_ref<const std::string&>();
      return std::nullopt;
    case Kind::kFlag:
      if (!value.is_boolean()) return invalid_type(value, "a boolean");
      record.*std::get<1>(field.member) = value.get<bool>();
      return std::nullopt;
    case Kind::kOptionalText:
      if (value.is_null()) {
        (record.*std::get<2>(field.member)).reset();
        return std::nullopt;
      }
      if (!value.is_string()) return invalid_type(value, "a string");
      record.*std::get<2>(field.member) = value.get_ref<const std::string&>();
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::string describe_found_value(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return value.get<bool>() ? "boolean `true`" : "boolean `false`";
    case json::value_t::number_integer:
      return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case json::value_t::number_unsigned:
      return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case json::value_t::number_float: {
      // Plain decimal digits, the fewest that read back to the same value, never an exponent (1e-7 is
      // 0.0000001); a whole number keeps ".0" so that it cannot pass for an integer.
      const double number = value.get<double>();
      char digits[400];  // the longest fixed form, of the smallest subnormal, has 327 characters
      auto [end, fault] = std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed);
      if (fault != std::errc()) end = std::to_chars(digits, digits + sizeof digits, number).ptr;
      std::string text(digits, end);
      if (std::isfinite(number) && text.find_first_of(".e") == std::string::npos) text += ".0";
      return "floating point `" + text + "`";
    }
    case json::value_t::string: {
      std::string text = "string \"";
      for (const char c : value.get_ref<const std::string&>()) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
          case '"':
            text += "\\\"";
            break;
          case '\\':
            text += "\\\\";
            break;
          case '\n':
            text += "\\n";
            break;
          case '\r':
            text += "\\r";
            break;
          case '\t':
            text += "\\t";
            break;
          default:
            if (byte < 0x20 || byte == 0x7F) {
              char escape[12];
              std::snprintf(escape, sizeof escape, "\\u{%x}", byte);
              text += escape;
            } else {
              text.push_back(c);
            }
        }
      }
      text.push_back('"');
      return text;
    }
    case json::value_t::array:
      return "sequence";
    case json::value_t::object:
      return "map";
    case json::value_t::binary:
      if (is_lone_surrogate_marker(value)) return std::string(kLoneSurrogate);
      return "bytes";
    default:
      return "unknown value";
  }
}

json lone_surrogate_marker() {
  return json::binary({}, kLoneSurrogateSubtype);
}

bool is_lone_surrogate_marker(const json& value) {
  return value.is_binary() && value.get_binary().has_subtype() && value.get_binary().subtype() == kLoneSurrogateSubtype;
}

template <class Record>
Result<Record> read_record(const json& value) {
  using S = Shape<Record>;
  constexpr std::size_t kCount = S::kFields.size();
  Record record{};
  if (value.is_object()) {
    // The parsed object's entries come in ascending byte order of their keys.
    std::array<bool, kCount> met{};
    for (const auto& [key, field_value] : value.items()) {
      for (std::size_t i = 0; i < kCount; ++i) {
        if (S::kFields[i].name != key) continue;
        if (auto reason = read_field(S::kFields[i], field_value, record)) return Error{std::move(*reason)};
        met[i] = true;
        break;
      }
    }
    for (std::size_t i = 0; i < kCount; ++i) {
      if (!met[i] && S::kFields[i].kind() != Kind::kOptionalText) {
        return Error{"missing field `" + std::string(S::kFields[i].name) + "`"};
      }
    }
    return record;
  }
  if (value.is_array()) {
    for (std::size_t i = 0; i < kCount; ++i) {
      if (value.size() == i) {
        return Error{"invalid length " + std::to_string(i) + ", expected " + std::string(S::kSequence)};
      }
      if (auto reason = read_field(S::kFields[i], value[i], record)) return Error{std::move(*reason)};
    }
    if (value.size() > kCount) {
      return Error{"invalid length " + std::to_string(value.size()) + ", expected fewer elements in array"};
    }
    return record;
  }
  return Error{invalid_type(value, S::kName)};
}

namespace {

template <class Record>
Result<Record> read_record_arg(const CallArguments& call, std::string_view key) {
  Result<const json*> found = look_up(call, key);
  if (!found.ok()) return found.error();
  if (found.value() == nullptr) return missing_key(call, key);
  Result<Record> record = read_record<Record>(*found.value());
  if (!record.ok()) return argument_error(call, key, record.error().text);
  return record;
}

}  // namespace

template Result<Prompt> read_record<Prompt>(const json&);
template Result<Compile> read_record<Compile>(const json&);
template Result<Project> read_record<Project>(const json&);
template Result<Template> read_record<Template>(const json&);

Result<Prompt> read_prompt_arg(std::string_view command, std::string_view key, const Payload& arguments) {
  return read_record_arg<Prompt>({command, arguments}, key);
}

Result<Compile> read_compile_arg(std::string_view command, std::string_view key, const Payload& arguments) {
  return read_record_arg<Compile>({command, arguments}, key);
}

Result<Project> read_project_arg(std::string_view command, std::string_view key, const Payload& arguments) {
  return read_record_arg<Project>({command, arguments}, key);
}

Result<Template> read_template_arg(std::string_view command, std::string_view key, const Payload& arguments) {
  return read_record_arg<Template>({command, arguments}, key);
}

Result<std::string> read_text_arg(const CallArguments& call, std::string_view key) {
  Result<const json*> found = look_up(call, key);
  if (!found.ok()) return found.error();
  const json* value = found.value();
  if (value == nullptr) return missing_key(call, key);
  if (!value->is_string()) return argument_error(call, key, invalid_type(*value, "a string"));
  return value->get<std::string>();
}

Result<bool> read_flag_arg(const CallArguments& call, std::string_view key) {
  Result<const json*> found = look_up(call, key);
  if (!found.ok()) return found.error();
  const json* value = found.value();
  if (value == nullptr) return missing_key(call, key);
  if (!value->is_boolean()) return argument_error(call, key, invalid_type(*value, "a boolean"));
  return value->get<bool>();
}

Result<std::optional<std::string>> read_optional_text_arg(const CallArguments& call, std::string_view key) {
  Result<const json*> found = look_up(call, key);
  if (!found.ok()) return found.error();
  const json* value = found.value();
  if (value == nullptr || value->is_null()) return std::optional<std::string>{};
  if (!value->is_string()) return argument_error(call, key, invalid_type(*value, "a string"));
  return std::optional<std::string>{value->get<std::string>()};
}

}  // namespace korvanta::store
