/*
 * Reduces an address to a normalized origin and compares it with the app's own; lower and
 * percent_decode serve uri_origin, which navigation_allowed calls once.
 */
#include "navigation.h"

#include <cctype>

namespace korvanta::shell {
namespace {

// Each byte goes through unsigned char, so negative chars never reach std::tolower.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<std::string> percent_decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // An escape needs two following characters; "%4" at the end refuses the whole text.
    if (i + 2 >= text.size()) return std::nullopt;
    auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    int high = hex(text[i + 1]), low = hex(text[i + 2]);
    // "%00" is refused along with any non-hex digit.
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
    out.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return out;
}

std::string uri_origin(std::string_view uri) {
  auto colon = uri.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(uri[0]))) return {};
  for (char c : uri.substr(0, colon))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
  for (unsigned char c : uri)
    if (c <= 0x20 || c == 0x7F) return {};
  std::string origin = lower(uri.substr(0, colon));
  std::string_view rest = uri.substr(colon + 1);
  if (rest.substr(0, 2) != "//") return origin;
  std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority, port;
  auto bracket = authority.rfind(']');
  auto port_colon = authority.rfind(':');
  // A colon after the last ']' is a port separator, so "[::1]:8080" splits while "[::1]" alone has
  // no port.
  if (port_colon != std::string_view::npos && (bracket == std::string_view::npos || port_colon > bracket)) {
    host = authority.substr(0, port_colon);
    port = authority.substr(port_colon + 1);
    for (char c : port)
      if (!std::isdigit(static_cast<unsigned char>(c))) return {};
  }
  auto decoded = percent_decode(host);
  if (!decoded) return {};
  origin += "://" + lower(*decoded);
  if (!port.empty()) {
    unsigned long value = port.size() > 5 ? 65536 : std::stoul(std::string(port));
    if (value > 65535) return {};
    if (value > 0) origin += ":" + std::to_string(value);
  }
  return origin;
}

bool navigation_allowed(std::string_view uri, std::string_view app_origin) {
  // The match is textual, so app_origin must already be in uri_origin's form.
  return uri == "about:blank" || uri == "about:srcdoc" || uri_origin(uri) == app_origin;
}

}  // namespace korvanta::shell
