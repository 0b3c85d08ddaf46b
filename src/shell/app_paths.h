// Where the application keeps its files: the XDG base folders joined with the application identifier.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/result.h"

namespace korvanta::shell {

struct AppPaths {
  std::filesystem::path data;    // $XDG_DATA_HOME/<identifier>; the store's folder
  std::filesystem::path config;  // $XDG_CONFIG_HOME/<identifier>; empty when neither it nor a home is known
  std::filesystem::path cache;   // $XDG_CACHE_HOME/<identifier>; likewise
  std::filesystem::path log;     // <data>/logs
};

// Reads an environment variable; nullopt when unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// XDG rules: a base variable counts only when set to an absolute path; otherwise the folder under the
// home folder ($HOME, else `home_fallback`, e.g. the password database). Only the data folder is needed:
// without it the result is a failure (no usable home folder); a config or cache folder that cannot be
// named stays empty.
Result<AppPaths> resolve_app_paths(const EnvLookup& env, const std::string& identifier,
                                   const std::function<std::optional<std::string>()>& home_fallback);

// The process environment and the password database.
Result<AppPaths> resolve_app_paths(const std::string& identifier);

// Makes `folder` (and any missing parents) and leaves it readable by its owner alone: a folder that exists
// already is tightened. The library and the signed-in session live in these folders.
Status make_private_folder(const std::filesystem::path& folder);

// Leaves an existing file readable by its owner alone; a missing file is left missing.
Status make_private_file(const std::filesystem::path& file);

}  // namespace korvanta::shell
