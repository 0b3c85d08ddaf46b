/*
 * Parses and orders semantic versions. parse_version splits off the build part at the first '+',
 * then the pre-release part at the first '-', and reads what remains as three dot-separated
 * numbers; if any piece fails, the whole result is empty. compare ranks the three numbers, then
 * the pre-release list, then the build list, and both lists go through the same identifier
 * comparison. text() writes a Version back in the form parse_version reads.
 */
#include "common/version.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace korvanta {
namespace {

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

std::optional<std::uint64_t> read_number(std::string_view s) {
  // Rejects empty text, non-digits and leading zeros ("0" passes, "01" does not); from_chars then
  // fails on values above 2^64-1, so overflow also yields nullopt.
  if (!all_digits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  std::uint64_t n = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// Dot-separated identifiers; `numeric_rule` refuses leading zeros in numeric ones (pre-release only).
std::optional<std::vector<std::string>> read_identifiers(std::string_view s, bool numeric_rule) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    // A trailing, leading or doubled dot produces an empty part, which fails.
    std::size_t dot = s.find('.', start);
    std::string_view part = s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (part.empty() || !std::all_of(part.begin(), part.end(), is_identifier_char)) return std::nullopt;
    // Leading zeros are refused only for all-digit identifiers, so when numeric_rule is set "0a"
    // passes while "01" fails.
    if (numeric_rule && all_digits(part) && part.size() > 1 && part[0] == '0') return std::nullopt;
    out.emplace_back(part);
    if (dot == std::string_view::npos) return out;
    start = dot + 1;
  }
}

// Numeric identifiers by value and below alphanumeric ones, alphanumeric ones in ASCII order; with an
// equal common part, more identifiers rank higher.
std::strong_ordering compare_identifiers(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    bool an = all_digits(a[i]), bn = all_digits(b[i]);
    if (an && bn) {
      // Build metadata may carry leading zeros; compare by value, then by text.
      std::string_view x = a[i], y = b[i];
      x.remove_prefix(std::min(x.find_first_not_of('0'), x.size()));
      y.remove_prefix(std::min(y.find_first_not_of('0'), y.size()));
      if (auto c = x.size() <=> y.size(); c != 0) return c;
      if (auto c = x <=> y; c != 0) return c;
      // When the values are the same but the spelling differs, plain text order decides, so build
      // "01" ranks below "1".
      if (auto c = a[i] <=> b[i]; c != 0) return c;
    } else if (an != bn) {
      return an ? std::strong_ordering::less : std::strong_ordering::greater;
    } else if (auto c = a[i] <=> b[i]; c != 0) {
      return c;
    }
  }
  // For example, [rc] is below [rc, 1], and two empty lists are equal.
  return a.size() <=> b.size();
}

}  // namespace

std::string Version::text() const {
  std::string out = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  for (std::size_t i = 0; i < pre.size(); ++i) out += (i ? "." : "-") + pre[i];
  for (std::size_t i = 0; i < build.size(); ++i) out += (i ? "." : "+") + build[i];
  return out;
}

std::optional<Version> parse_version(std::string_view text) {
  Version v;
  // The build part is split off first because it may hold '-', which must not be taken for the
  // pre-release dash.
  std::size_t plus = text.find('+');
  if (plus != std::string_view::npos) {
    auto build = read_identifiers(text.substr(plus + 1), false);
    if (!build) return std::nullopt;
    v.build = std::move(*build);
    text = text.substr(0, plus);
  }
  std::size_t dash = text.find('-');
  if (dash != std::string_view::npos) {
    auto pre = read_identifiers(text.substr(dash + 1), true);
    if (!pre) return std::nullopt;
    v.pre = std::move(*pre);
    text = text.substr(0, dash);
  }
  std::uint64_t* parts[] = {&v.major, &v.minor, &v.patch};
  for (int i = 0; i < 3; ++i) {
    std::size_t dot = i < 2 ? text.find('.') : text.size();
    if (dot == std::string_view::npos) return std::nullopt;
    auto n = read_number(text.substr(0, dot));
    if (!n) return std::nullopt;
    *parts[i] = *n;
    text = text.substr(std::min(dot + 1, text.size()));
    if (i < 2 && text.empty()) return std::nullopt;
  }
  return v;
}

std::strong_ordering compare(const Version& a, const Version& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  // A release outranks its own pre-releases: 1.0.0-rc.1 is below 1.0.0.
  if (a.pre.empty() != b.pre.empty()) return a.pre.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  if (auto c = compare_identifiers(a.pre, b.pre); c != 0) return c;
  return compare_identifiers(a.build, b.build);
}

}  // namespace korvanta
