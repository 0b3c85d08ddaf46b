// Which addresses the window may show and which page may call the bridge, decided on the address alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvanta::shell {

// Percent-decoding of an address part; nullopt for a broken escape or one that would give a NUL.
std::optional<std::string> percent_decode(std::string_view text);

// scheme://host[:port] of an absolute address, scheme and host lower-cased and the host's escapes
// decoded; just the scheme when it has no host; empty when it does not parse.
std::string uri_origin(std::string_view uri);

// The window never leaves the app: only its own origin, and blank frames, may be navigated to.
bool navigation_allowed(std::string_view uri, std::string_view app_origin);

}  // namespace korvanta::shell
