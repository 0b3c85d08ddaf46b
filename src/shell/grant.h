// The permission grant of a window: which "plugin:<service>|<command>" calls its page may make.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application_context.h"

namespace korvanta::shell {

struct PluginCommand {
  std::string_view service;
  std::string_view command;
};

// Splits "plugin:<service>|<command>"; nullopt for any other name (store commands and the like).
std::optional<PluginCommand> parse_plugin_command(std::string_view name);

// True when `text` matches `pattern`, where "*" stands for any run of characters (none included).
bool matches_pattern(std::string_view pattern, std::string_view text);

class GrantCheck {
 public:
  explicit GrantCheck(const context::Capability& capability);

  // True when the page of `window` may call the service command `name`. Names that are not service
  // commands are not the grant's business and are never allowed here.
  bool allows(std::string_view window, std::string_view name) const;

 private:
  std::vector<std::string> windows_;
  std::vector<std::string> commands_;  // sorted
};

}  // namespace korvanta::shell
