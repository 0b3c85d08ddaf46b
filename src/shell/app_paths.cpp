/*
 * Derives the application's data, config, cache and log folders from the XDG variables and the
 * home folder, and tightens permissions on the folders and files it is given. The three-argument
 * resolve_app_paths takes the environment and a home fallback as functions. The one-argument
 * overload wires them to getenv and the password database. make_private_folder and
 * make_private_file do not depend on resolution.
 */
#include "app_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace korvanta::shell {
namespace {

std::optional<std::filesystem::path> absolute_value(const EnvLookup& env, const char* name) {
  auto value = env(name);
  // An empty value counts the same as an unset one.
  if (!value || value->empty()) return std::nullopt;
  std::filesystem::path p(*value);
  // A relative value is ignored, so the folder falls back to the home folder.
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

}  // namespace

Result<AppPaths> resolve_app_paths(const EnvLookup& env, const std::string& identifier,
                                   const std::function<std::optional<std::string>()>& home_fallback) {
  std::optional<std::filesystem::path> home = absolute_value(env, "HOME");
  // The fallback is asked only when a variable is unset and $HOME is unusable. A usable answer is
  // stored in `home`, so config and cache do not ask again.
  auto base = [&](const char* variable, const char* under_home) -> std::optional<std::filesystem::path> {
    if (auto set = absolute_value(env, variable)) return set;
    if (!home) {
      auto fallback = home_fallback();
      if (fallback && !fallback->empty() && std::filesystem::path(*fallback).is_absolute()) home = *fallback;
    }
    if (!home) return std::nullopt;
    return *home / under_home;
  };
  // Data is resolved first, and its failure ends resolution. For example, with XDG_DATA_HOME
  // unset, HOME=/home/u and identifier "app", data is /home/u/.local/share/app and log is
  // /home/u/.local/share/app/logs.
  auto data = base("XDG_DATA_HOME", ".local/share");
  if (!data) return Status::not_found("no home folder and no XDG_DATA_HOME is set");
  auto config = base("XDG_CONFIG_HOME", ".config");
  auto cache = base("XDG_CACHE_HOME", ".cache");
  AppPaths paths{*data / identifier,
                 config ? *config / identifier : std::filesystem::path(),
                 cache ? *cache / identifier : std::filesystem::path(),
                 {}};
  paths.log = paths.data / "logs";
  return paths;
}

Result<AppPaths> resolve_app_paths(const std::string& identifier) {
  EnvLookup env = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto from_passwd = []() -> std::optional<std::string> {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when there is no fixed limit, so 16384 bytes are used instead.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A lookup error, no entry or a null home folder all give nullopt.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
      return std::nullopt;
    return std::string(found->pw_dir);
  };
  return resolve_app_paths(env, identifier, from_passwd);
}

Status make_private_folder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    // Replace sets exactly 0700, even on a folder that already existed; only `folder` itself is
    // changed, not the parents created with it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                 error);
  }
  return error ? Status::io_error(error.message()) : Status();
}

Status make_private_file(const std::filesystem::path& file) {
  std::error_code error;
  // A missing file gives success and is not created.
  if (!std::filesystem::exists(file, error)) return {};
  // Replace leaves exactly 0600.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, error);
  return error ? Status::io_error(error.message()) : Status();
}

}  // namespace korvanta::shell
