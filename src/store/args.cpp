/*
 * Turns a call's payload into typed arguments. look_up finds a key in a JSON body, and the
 * read_*_arg functions check the value's type and wrap any refusal with argument_error.
 * read_record fills a whole record from an object or an array by walking its fields with
 * for_each_field, giving only the bare reason, which read_record_arg then prefixes with the key
 * and the command. describe_found_value and invalid_type build the "found X, expected Y" part of
 * each reason.
 */
#include "args.h"

#include <array>
#include <bitset>
#include <charconv>
#include <cmath>
#include <variant>

namespace korvanta::store {
namespace {

using nlohmann::json;

// Example: command `save`, key `id` and reason `x` give "invalid args `id` for command `save`: x".
Status argument_error(const CallArguments& call, std::string_view key, std::string_view reason) {
  std::string text = "invalid args `";
  text.append(key).append("` for command `").append(call.command).append("`: ").append(reason);
  return Status::invalid_argument(std::move(text));
}

// The binary subtype that sets the marker left in place of a string with an unpaired surrogate
// apart from other bytes values.
constexpr std::uint8_t kLoneSurrogateSubtype = 0xD8;
constexpr std::string_view kLoneSurrogate = "string with an unpaired surrogate";

// Example: the marker where a string is expected reads "invalid value: string with an unpaired
// surrogate, expected a string"; where a boolean is expected it stays "invalid type: ...".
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
  // A body that is no object, or that lacks the key, yields null, so the caller reports the key as
  // missing rather than the body as malformed.
  if (body->is_object()) {
    auto found = body->find(key);
    if (found != body->end()) return &*found;
  }
  return static_cast<const json*>(nullptr);
}

Status missing_key(const CallArguments& call, std::string_view key) {
  std::string reason = "command ";
  reason.append(call.command).append(" missing required key ").append(key);
  return argument_error(call, key, reason);
}

// Tests `value` against one field and stores it; a refusal carries the bare reason.
Status read_field(const json& value, std::string& field) {
  if (!value.is_string()) return Status::invalid_argument(invalid_type(value, "a string"));
  field = value.get_ref<const std::string&>();
  return {};
}

Status read_field(const json& value, bool& field) {
  if (!value.is_boolean()) return Status::invalid_argument(invalid_type(value, "a boolean"));
  field = value.get<bool>();
  return {};
}

// Null clears the field; any other value must be a string, which is read into a freshly emplaced
// text.
Status read_field(const json& value, std::optional<std::string>& field) {
  if (value.is_null()) {
    field.reset();
    return {};
  }
  return read_field(value, field.emplace());
}

// True only for std::optional members; read_record lets exactly those be absent in object form.
template <class Member>
constexpr bool kOptional = false;
template <class Text>
constexpr bool kOptional<std::optional<Text>> = true;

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
      // If the fixed form does not fit, the shortest form is written instead, and that form may
      // use an exponent.
      if (fault != std::errc()) end = std::to_chars(digits, digits + sizeof digits, number).ptr;
      std::string text(digits, end);
      // Example: 3.0 prints as "3" and becomes "3.0"; non-finite values get no suffix.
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
  const std::string name(Fields<Record>::kName);
  const std::size_t count = field_count<Record>();
  Record record{};
  Status reason;
  if (value.is_object()) {
    // The parsed object's entries come in ascending byte order of their keys.
    std::bitset<16> met;
    // Each key is matched against the fields in order. index counts the fields passed before the
    // match, so the bit set in met is that field's position. A key that names no field is ignored.
    for (const auto& [key, field_value] : value.items()) {
      std::size_t index = 0;
      for_each_field(record, [&](std::string_view field, auto& member) {
        if (field != key) return ++index, true;
        reason = read_field(field_value, member);
        met.set(index);
        return false;
      });
      // The first field that refuses its value ends the read with its bare reason.
      if (!reason.ok()) return reason;
    }
    std::size_t index = 0;
    for_each_field(record, [&](std::string_view field, auto& member) {
      // Example: a record with fields id and an optional name reads from {"id":"a"}, because id's
      // bit is set and name may be absent; {} fails with "missing field `id`".
      if (met.test(index++) || kOptional<std::remove_cvref_t<decltype(member)>>) return true;
      reason = Status::invalid_argument("missing field `" + std::string(field) + "`");
      return false;
    });
    if (!reason.ok()) return reason;
    return record;
  }
  // In array form the elements fill the fields by position, optional fields included, so the array
  // needs one element per field.
  if (value.is_array()) {
    std::size_t index = 0;
    for_each_field(record, [&](std::string_view, auto& member) {
      // Example: three fields and two elements fail at index 2 with "invalid length 2, expected
      // struct NAME with 3 elements".
      if (value.size() == index) {
        reason = Status::invalid_argument("invalid length " + std::to_string(index) + ", expected struct " + name +
                                          " with " + std::to_string(count) + " elements");
        return false;
      }
      reason = read_field(value[index++], member);
      return reason.ok();
    });
    if (!reason.ok()) return reason;
    // Extra elements are checked only after every field has been read, so a bad element is
    // reported before the length; four elements for three fields give "invalid length 4, expected
    // fewer elements in array".
    if (value.size() > count) {
      return Status::invalid_argument("invalid length " + std::to_string(value.size()) +
                                      ", expected fewer elements in array");
    }
    return record;
  }
  // Any other value, the marker included, is refused as the wrong type for the struct.
  return Status::invalid_argument(invalid_type(value, "struct " + name));
}

namespace {

template <class Record>
Result<Record> read_record_arg(const CallArguments& call, std::string_view key) {
  Result<const json*> found = look_up(call, key);
  if (!found.ok()) return std::move(found).status();
  // Only a missing key gives a null pointer; an explicit JSON null under the key reaches
  // read_record and is refused as "null, expected struct NAME".
  if (found.value() == nullptr) return missing_key(call, key);
  Result<Record> record = read_record<Record>(*found.value());
  if (!record.ok()) return argument_error(call, key, record.status().message());
  return record;
}

}  // namespace

// The body of read_record is defined only in this file, so these instantiations are what the
// header's extern declarations link against.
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
  if (!found.ok()) return std::move(found).status();
  const json* value = found.value();
  if (value == nullptr) return missing_key(call, key);
  if (!value->is_string()) return argument_error(call, key, invalid_type(*value, "a string"));
  return value->get<std::string>();
}

Result<bool> read_flag_arg(const CallArguments& call, std::string_view key) {
  Result<const json*> found = look_up(call, key);
  if (!found.ok()) return std::move(found).status();
  const json* value = found.value();
  if (value == nullptr) return missing_key(call, key);
  if (!value->is_boolean()) return argument_error(call, key, invalid_type(*value, "a boolean"));
  return value->get<bool>();
}

Result<std::optional<std::string>> read_optional_text_arg(const CallArguments& call, std::string_view key) {
  Result<const json*> found = look_up(call, key);
  if (!found.ok()) return std::move(found).status();
  const json* value = found.value();
  // A missing key and an explicit null both give no text, but a bytes payload is still refused by
  // look_up.
  if (value == nullptr || value->is_null()) return std::optional<std::string>{};
  if (!value->is_string()) return argument_error(call, key, invalid_type(*value, "a string"));
  return std::optional<std::string>{value->get<std::string>()};
}

}  // namespace korvanta::store
