/*
 * Fills the bridge script's token placeholder; only its first occurrence is replaced, and a script
 * without it comes back unchanged.
 */
#include "page_scripts.h"

namespace korvanta::shell::page_scripts {

std::string bridge_with_token(const std::string& token) {
  constexpr std::string_view placeholder = "@KORVANTA_BRIDGE_TOKEN@";
  std::string script(kBridge);
  auto at = script.find(placeholder);
  if (at != std::string::npos) script.replace(at, placeholder.size(), token);
  return script;
}

}  // namespace korvanta::shell::page_scripts
