/*
 * Reads the two configuration JSON texts into a Configuration and throws ConfigError at the first
 * problem. Small readers each fetch one key and throw with a dotted path such as "window.width",
 * so the message names the failing key. read_window and read_capability build their sections from
 * these readers. parse_configuration adds the cross-checks: a semantic version, a one-component
 * identifier, acceptable updater endpoints, a minisign key, and the window's label among the
 * capability's windows.
 */
#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "application_context.h"
#include "common/version.h"

namespace korvanta::context {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw ConfigError(where + ": " + what);
}

// A non-object fails under its own path; an absent key fails under the path plus the key, for
// example "product.name: missing".
const json& member(const json& object, const std::string& key, const std::string& where) {
  if (!object.is_object()) fail(where, "not an object");
  auto it = object.find(key);
  if (it == object.end()) fail(where + "." + key, "missing");
  return *it;
}

// Empty text is refused, so callers may call front() on the result.
std::string text(const json& object, const std::string& key, const std::string& where) {
  const json& value = member(object, key, where);
  if (!value.is_string()) fail(where + "." + key, "not a text");
  std::string s = value.get<std::string>();
  if (s.empty()) fail(where + "." + key, "empty");
  return s;
}

bool flag(const json& object, const std::string& key, const std::string& where) {
  const json& value = member(object, key, where);
  if (!value.is_boolean()) fail(where + "." + key, "not a boolean");
  return value.get<bool>();
}

// Accepts whole numbers from 1 to 100000, a range that fits int, so the final get<int> cannot
// truncate.
int dimension(const json& object, const std::string& key, const std::string& where) {
  const json& value = member(object, key, where);
  if (!value.is_number_integer() || value.get<long long>() <= 0 || value.get<long long>() > 100000)
    fail(where + "." + key, "not a positive whole number");
  return value.get<int>();
}

// An empty list passes here; callers that need entries check for that themselves.
std::vector<std::string> texts(const json& object, const std::string& key, const std::string& where) {
  const json& value = member(object, key, where);
  if (!value.is_array()) fail(where + "." + key, "not a list");
  std::vector<std::string> out;
  for (const json& item : value) {
    if (!item.is_string() || item.get<std::string>().empty()) fail(where + "." + key, "holds a non-text entry");
    out.push_back(item.get<std::string>());
  }
  return out;
}

// Standard padded base64: the length must be a multiple of 4, '=' may only fill the last two
// places, and nothing may follow it. Each character adds 6 bits and every full 8 bits become a
// byte, so a group with two '=' carries 12 bits and yields one byte; leftover bits are dropped.
std::optional<std::string> base64_decode(std::string_view in) {
  static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (in.size() % 4 != 0) return std::nullopt;
  std::string out;
  std::uint32_t acc = 0;
  int bits = 0;
  std::size_t padding = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == '=') {
      if (i + 2 < in.size()) return std::nullopt;
      ++padding;
      continue;
    }
    if (padding) return std::nullopt;
    auto pos = alphabet.find(c);
    if (pos == std::string_view::npos) return std::nullopt;
    // Reads never reach past the low 13 bits, so bits shifted out of the 32-bit accumulator do not
    // matter.
    acc = (acc << 6) | static_cast<std::uint32_t>(pos);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  return out;
}

// A minisign public-key file: an "untrusted comment:" line, then base64 of "Ed", an 8-byte key id and the
// 32-byte Ed25519 key.
void check_minisign_pubkey(const std::string& pubkey) {
  const std::string where = "plugins.updater.pubkey";
  auto file = base64_decode(pubkey);
  if (!file) fail(where, "not base64");
  auto newline = file->find('\n');
  if (newline == std::string::npos || file->rfind("untrusted comment:", 0) != 0)
    fail(where, "not a minisign public-key file");
  std::string key_line = file->substr(newline + 1);
  while (!key_line.empty() && (key_line.back() == '\n' || key_line.back() == '\r')) key_line.pop_back();
  // Line endings are stripped first because base64_decode refuses any character outside its
  // alphabet. The 42 bytes are the 2-byte "Ed" tag, the 8-byte key id and the 32-byte key.
  auto key = base64_decode(key_line);
  if (!key || key->size() != 42 || key->compare(0, 2, "Ed") != 0) fail(where, "not an Ed25519 minisign key");
}

// Only lowercase letters, digits, '_' and '-' are allowed, so "Fs" and "read.file" both fail.
bool is_command_part(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_' ||
           c == '-';
  });
}

// Every key is required, the flags included, so the defaults in WindowConfig never apply to a
// configuration that reads.
WindowConfig read_window(const json& app) {
  const std::string w = "window";
  const json& win = member(app, "window", "app");
  WindowConfig c;
  c.label = text(win, "label", w);
  c.page = text(win, "page", w);
  c.title = text(win, "title", w);
  c.width = dimension(win, "width", w);
  c.height = dimension(win, "height", w);
  c.maximized = flag(win, "maximized", w);
  c.center = flag(win, "center", w);
  c.resizable = flag(win, "resizable", w);
  c.maximizable = flag(win, "maximizable", w);
  c.minimizable = flag(win, "minimizable", w);
  c.closable = flag(win, "closable", w);
  c.decorations = flag(win, "decorations", w);
  c.visible = flag(win, "visible", w);
  c.focus = flag(win, "focus", w);
  c.fullscreen = flag(win, "fullscreen", w);
  c.always_on_top = flag(win, "alwaysOnTop", w);
  c.skip_taskbar = flag(win, "skipTaskbar", w);
  c.drag_drop_enabled = flag(win, "dragDropEnabled", w);
  c.zoom_hotkeys_enabled = flag(win, "zoomHotkeysEnabled", w);
  c.incognito = flag(win, "incognito", w);
  c.javascript_enabled = flag(win, "javascriptEnabled", w);
  // Refuses any ".." and a leading '/', so the page stays relative to the app's origin; page is
  // never empty, so front() is defined.
  if (c.page.find("..") != std::string::npos || c.page.front() == '/') fail("window.page", "not a plain file name");
  return c;
}

Capability read_capability(const json& cap) {
  const std::string w = "capability";
  Capability c;
  c.identifier = text(cap, "identifier", w);
  c.windows = texts(cap, "windows", w);
  c.local_only = flag(cap, "local", w);
  if (!c.local_only) fail("capability.local", "remote pages may not be granted anything");

  const json& commands = member(cap, "commands", w);
  if (!commands.is_object()) fail("capability.commands", "not an object");
  // Each service maps to a list of command names, and each name is stored as
  // "plugin:<service>|<command>".
  for (const auto& [service, names] : commands.items()) {
    if (!is_command_part(service)) fail("capability.commands." + service, "not a service name");
    for (const std::string& name : texts(commands, service, "capability.commands")) {
      if (!is_command_part(name)) fail("capability.commands." + service, "'" + name + "' is not a command name");
      c.commands.push_back("plugin:" + service + "|" + name);
    }
  }
  // Sorting brings equal entries next to each other, so adjacent_find catches a name listed twice
  // under one service.
  std::sort(c.commands.begin(), c.commands.end());
  if (std::adjacent_find(c.commands.begin(), c.commands.end()) != c.commands.end())
    fail("capability.commands", "a command is listed twice");

  c.opener_patterns = texts(member(cap, "opener", w), "allowUrls", "capability.opener");
  const json& scope = member(member(cap, "fs", w), "scope", "capability.fs");
  if (!scope.is_array()) fail("capability.fs.scope", "not a list");
  for (const json& entry : scope) {
    ScopeEntry e{text(entry, "base", "capability.fs.scope"), flag(entry, "recursive", "capability.fs.scope")};
    // A base must start with '$', the form the shell resolves; text() has already ensured it is
    // not empty.
    if (e.base.front() != '$') fail("capability.fs.scope", "'" + e.base + "' names no base folder");
    c.fs_scope.push_back(std::move(e));
  }
  return c;
}

json parse(std::string_view source, const std::string& what) {
  // The third argument turns off exceptions, so malformed text comes back as a discarded value and
  // then becomes a ConfigError.
  json value = json::parse(source, nullptr, false);
  if (value.is_discarded()) fail(what, "not JSON");
  return value;
}

}  // namespace

bool is_acceptable_endpoint(std::string_view url) {
  auto scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return false;
  std::string_view scheme = url.substr(0, scheme_end);
  std::string_view rest = url.substr(scheme_end + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  if (scheme == "https") return true;
  if (scheme != "http") return false;
  std::string_view host = authority;
  if (host.front() == '[') {
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

Configuration parse_configuration(std::string_view app_json, std::string_view capability_json) {
  json app = parse(app_json, "app.json");
  json cap = parse(capability_json, "capability");

  Configuration c;
  const json& product = member(app, "product", "app");
  c.name = text(product, "name", "product");
  c.version = text(product, "version", "product");
  c.identifier = text(product, "identifier", "product");
  // The version must read under the strict semantic-version rules of parse_version.
  if (!parse_version(c.version)) fail("product.version", "not a semantic version");
  if (c.identifier.find('/') != std::string::npos || c.identifier.find("..") != std::string::npos)
    fail("product.identifier", "must be a single path component");

  c.window = read_window(app);

  const json& updater = member(member(app, "plugins", "app"), "updater", "plugins");
  c.updater.endpoints = texts(updater, "endpoints", "plugins.updater");
  // texts accepts an empty list, so an empty endpoint list is refused here.
  if (c.updater.endpoints.empty()) fail("plugins.updater.endpoints", "empty");
  for (const std::string& e : c.updater.endpoints)
    if (!is_acceptable_endpoint(e))
      fail("plugins.updater.endpoints", "'" + e + "' is not https (plain http only on a loopback host)");
  c.updater.pubkey = text(updater, "pubkey", "plugins.updater");
  check_minisign_pubkey(c.updater.pubkey);

  c.capability = read_capability(cap);
  // Runs last, after both sections have read: the window's label must appear among the
  // capability's windows.
  if (std::find(c.capability.windows.begin(), c.capability.windows.end(), c.window.label) == c.capability.windows.end())
    fail("capability.windows", "does not name the window '" + c.window.label + "'");
  return c;
}

}  // namespace korvanta::context
