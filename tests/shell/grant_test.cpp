/*
 * Checks GrantCheck against a capability of four commands for window "main". It also checks how
 * "plugin:service|command" names are split, and how star patterns match URLs.
 */
#include <gtest/gtest.h>

#include "grant.h"

namespace korvanta::shell {
namespace {

context::Capability capability() {
  context::Capability c;
  c.windows = {"main"};
  c.commands = {"plugin:app|version", "plugin:fs|mkdir", "plugin:window|internal_toggle_maximize",
                "plugin:window|title"};
  return c;
}

TEST(GrantCheck, AllowsExactlyTheGrantedCommandsOfItsWindow) {
  // Allowing needs both a listed window and the exact name in the list. Matching is on the whole
  // name, so a suffix or a second bar does not slip through on a shared start.
  GrantCheck grant(capability());
  struct Case {
    const char* window;
    const char* name;
    bool allowed;
  } cases[] = {
      {"main", "plugin:app|version", true},
      {"main", "plugin:window|internal_toggle_maximize", true},
      {"main", "plugin:window|title", true},
      {"main", "plugin:window|set_title", false},  // changes the window
      {"main", "plugin:clipboard-manager|write_text", false},
      {"main", "plugin:app|versionx", false},  // no prefix matches
      {"main", "plugin:fs|mkdir|x", false},    // two bars is no command
      {"other", "plugin:app|version", false},  // granted to "main" only
      {"main", "get_setting", false},          // not a service command: not the grant's
      {"main", "", false},
  };
  // The window comes first, so the same granted name is refused when asked for any window other
  // than "main".
  for (const Case& c : cases) EXPECT_EQ(grant.allows(c.window, c.name), c.allowed) << c.window << " " << c.name;
}

TEST(GrantCheck, SplitsServiceCommandNames) {
  auto parsed = parse_plugin_command("plugin:clipboard-manager|write_text");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->service, "clipboard-manager");
  EXPECT_EQ(parsed->command, "write_text");
  // Each refused form lacks one part: the service, the command, the bar or the prefix. The last
  // has a third part.
  for (const char* name : {"plugin:|x", "plugin:x|", "plugin:x", "plugins:x|y", "list_prompts", "plugin:a|b|c"})
    EXPECT_FALSE(parse_plugin_command(name)) << name;
}

TEST(UrlPattern, StarMatchesAnyRun) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  } cases[] = {
      {"https://*", "https://example.com/a?b", true},
      {"https://*", "https://", true},
      {"https://*", "http://example.com", false},
      {"https://*", "javascript:https://x", false},
      {"mailto:*", "mailto:a@b.c", true},
      {"tel:*", "tel:+123", true},
      {"tel:*", "telnet://x", false},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},
      {"*", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(matches_pattern(c.pattern, c.text), c.matches) << c.pattern << " " << c.text;
}

}  // namespace
}  // namespace korvanta::shell
