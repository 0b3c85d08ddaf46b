// The scripts the shell adds to the window's page at document start, made at build time from scripts/.
#pragma once

#include <string>
#include <string_view>

namespace korvanta::shell::page_scripts {

extern const std::string_view kBridge;        // defines window.__korvanta.invoke; holds the placeholder token
extern const std::string_view kOpener;        // link takeover
extern const std::string_view kDialog;        // alert through the dialog service
extern const std::string_view kStartupTrace;  // reports the first paint (benchmark runs only)

// The bridge script with its per-process secret filled in.
std::string bridge_with_token(const std::string& token);

}  // namespace korvanta::shell::page_scripts
