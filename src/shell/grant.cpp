/*
 * Splits service command names and decides whether a window's page may make one. GrantCheck keeps
 * the capability's window labels and a sorted copy of its full command names. allows() needs a
 * well-formed name, a listed window and an exact command match. matches_pattern is a separate glob
 * matcher.
 */
#include "grant.h"

#include <algorithm>

namespace korvanta::shell {

std::optional<PluginCommand> parse_plugin_command(std::string_view name) {
  constexpr std::string_view prefix = "plugin:";
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = name.substr(prefix.size());
  auto bar = rest.find('|');
  // For example, "plugin:fs|read" gives service "fs" and command "read". "plugin:fs",
  // "plugin:|read" and "plugin:fs|" give nullopt.
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == rest.size()) return std::nullopt;
  // A second bar, as in "plugin:a|b|c", is refused.
  if (rest.find('|', bar + 1) != std::string_view::npos) return std::nullopt;
  return PluginCommand{rest.substr(0, bar), rest.substr(bar + 1)};
}

bool matches_pattern(std::string_view pattern, std::string_view text) {
  // Iterative glob with backtracking to the last star: linear in practice, no recursion.
  std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      // On a mismatch after a star, the star swallows one more character and matching resumes. For
      // example, "a*c" against "abbc" retries at t=2, then t=3, and matches.
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

GrantCheck::GrantCheck(const context::Capability& capability)
    : windows_(capability.windows), commands_(capability.commands) {
  // The sort is required by the binary_search in allows().
  std::sort(commands_.begin(), commands_.end());
}

bool GrantCheck::allows(std::string_view window, std::string_view name) const {
  if (!parse_plugin_command(name)) return false;
  if (std::find(windows_.begin(), windows_.end(), window) == windows_.end()) return false;
  return std::binary_search(commands_.begin(), commands_.end(), name);
}

}  // namespace korvanta::shell
