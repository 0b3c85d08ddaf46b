// Reading a call's JSON text. The page's JSON.stringify spells a lone UTF-16 surrogate as "\ud800", which
// is valid JSON but names no character, so the JSON library refuses the whole text. Such a string is kept
// as a marker instead, and the argument reader refuses it under its own key, in the frame's order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "args.h"
#include "store/store.h"

namespace korvanta::store {
namespace {

using nlohmann::json;

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of the escape "\uXXXX" starting at `at`, or -1 when there is none.
long escaped_unit(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  long unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const int digit = hex_value(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

bool is_high(long unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool is_low(long unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Rewrites every unpaired surrogate escape of `text` to "\ufffd" (same length) and gives the places, in
// text order, of the string tokens (keys and values alike) that held one. Empty when there is none.
std::vector<std::size_t> mend_lone_surrogates(std::string& text) {
  std::vector<std::size_t> tainted;
  std::size_t string_index = 0;
  bool in_string = false;
  bool this_tainted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!in_string) {
      if (c == '"') {
        in_string = true;
        this_tainted = false;
      }
      continue;
    }
    if (c == '"') {
      if (this_tainted) tainted.push_back(string_index);
      ++string_index;
      in_string = false;
      continue;
    }
    if (c != '\\') continue;
    const long unit = escaped_unit(text, i);
    if (unit < 0) {
      ++i;  // a one-character escape such as \" or \\ .
      continue;
    }
    if (is_high(unit) && is_low(escaped_unit(text, i + 6))) {
      i += 11;  // a whole pair
      continue;
    }
    if (is_high(unit) || is_low(unit)) {
      text.replace(i, 6, "\\ufffd");
      this_tainted = true;
    }
    i += 5;
  }
  return tainted;
}

}  // namespace

std::optional<json> parse_call_json(std::string_view text) {
  json parsed = json::parse(text, nullptr, false);
  if (!parsed.is_discarded()) return parsed;
  std::string mended(text);
  const std::vector<std::size_t> tainted = mend_lone_surrogates(mended);
  if (tainted.empty()) return std::nullopt;
  // The parser meets the string tokens in text order, each as a key or as a string value.
  std::size_t string_index = 0;
  std::size_t next_tainted = 0;
  auto mark = [&](int, json::parse_event_t event, json& value) {
    if (event != json::parse_event_t::key && !(event == json::parse_event_t::value && value.is_string())) return true;
    const bool hit = next_tainted < tainted.size() && tainted[next_tainted] == string_index;
    ++string_index;
    if (!hit) return true;
    ++next_tainted;
    // A key with a lone surrogate names no argument or field; it stays as mended text and is passed over.
    if (event == json::parse_event_t::value) value = lone_surrogate_marker();
    return true;
  };
  parsed = json::parse(mended, mark, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

}  // namespace korvanta::store
