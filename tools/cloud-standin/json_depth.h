// How deep a JSON text nests, measured on the text itself, before anything parses or walks it: the JSON
// library writes and copies values recursively, so a body nested deep enough would exhaust the stack.
#pragma once

#include <string_view>

namespace korvanta::standin {

// The deepest service body is 3 levels (object, list, record); records keep some room of their own.
inline constexpr int kMaxBodyDepth = 32;

// Whether no array or object in `text` lies more than `max_depth` levels deep. Brackets inside strings do
// not count; the text need not be valid JSON (the parser refuses that afterwards).
bool nesting_within(std::string_view text, int max_depth);

}  // namespace korvanta::standin
