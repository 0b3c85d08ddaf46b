/*
 * Writes a text as a JSON string in one pass, copying unescaped runs whole and replacing each byte
 * the table marks.
 */
#include "json_writer.h"

#include <array>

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

}  // namespace

void write_json_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t run_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const char escape = kEscape[byte];
    if (escape == 0) continue;
    // Flush the unescaped run before this byte.
    out.append(text.data() + run_start, i - run_start);
    const char sequence[6] = {'\\', escape, '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
    out.append(sequence, escape == 'u' ? 6 : 2);
    run_start = i + 1;
  }
  out.append(text.data() + run_start, text.size() - run_start);
  out.push_back('"');
}

}  // namespace korvanta::store
