// The application context: everything the shell needs to know about the product, fixed when the program
// is built. It is made from config/ (product, window "main", updater section, the capability of "main")
// and from the front end's build output, which is carried Brotli-compressed in the binary.
//
// Nothing here touches GTK; the generator under generator/ and the tests link the same parser, so a
// configuration that would not read fails the build, never the start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta::context {

// One front-end file: its path as the page requests it ("/index.html", "/assets/index-….js") and its
// bytes, Brotli-compressed. The bytes are static data of the program.
struct EmbeddedFile {
  std::string_view path;
  std::span<const std::uint8_t> brotli;
};

// The table of front-end files. Cheap to move; the data it points to lives as long as the program.
class EmbeddedFiles {
 public:
  EmbeddedFiles() = default;
  explicit EmbeddedFiles(std::vector<EmbeddedFile> files);

  // Exact lookup by path; null when the table has no such file.
  const EmbeddedFile* find(std::string_view path) const;
  const std::vector<EmbeddedFile>& all() const { return files_; }

 private:
  std::vector<EmbeddedFile> files_;  // sorted by path
};

// Decompresses a Brotli stream; nullopt when the stream is damaged or truncated.
std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> compressed);

// The content type the page's file is served with, chosen by its extension (octet-stream when unknown).
std::string_view content_type_for(std::string_view path);

struct WindowConfig {
  std::string label;
  std::string page;  // the document the window opens, relative to the app's origin
  std::string title;
  int width = 0;  // the size when not maximized
  int height = 0;
  bool maximized = false;
  bool center = false;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool decorations = true;
  bool visible = true;
  bool focus = true;
  bool fullscreen = false;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool drag_drop_enabled = true;
  bool zoom_hotkeys_enabled = false;
  bool incognito = false;
  bool javascript_enabled = true;
};

struct UpdaterConfig {
  std::vector<std::string> endpoints;
  std::string pubkey;  // base64 of a minisign public-key file
};

// A folder of the file-system scope, named by its base ("$APPDATA", …); the shell resolves the base.
struct ScopeEntry {
  std::string base;
  bool recursive = false;
};

// The capability of the window "main": the resolved grant and the scopes of the services that have one.
struct Capability {
  std::string identifier;
  std::vector<std::string> windows;
  bool local_only = true;                    // only the app's own page may call anything
  std::vector<std::string> commands;         // "plugin:<service>|<command>", sorted, no repeats
  std::vector<std::string> opener_patterns;  // "https://*", "mailto:*", … ("*" matches any text)
  std::vector<ScopeEntry> fs_scope;
};

// The configuration read from config/.
struct Configuration {
  std::string name;
  std::string version;
  std::string identifier;
  WindowConfig window;
  UpdaterConfig updater;
  Capability capability;
};

struct ConfigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads config/app.json and config/capabilities/main.json. Throws ConfigError naming the first key that
// does not read (missing, wrong type, an updater endpoint that is not https on a non-loopback host, a
// public key that is no minisign key, a grant entry that is no command name).
Configuration parse_configuration(std::string_view app_json, std::string_view capability_json);

// True when `url` may serve as an update endpoint: https, or http on a loopback host (the local
// stand-in); nothing else.
bool is_acceptable_endpoint(std::string_view url);

// The window's default icon: raw RGBA rows, width * height * 4 bytes.
struct Icon {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> rgba;
};

struct ApplicationContext {
  Configuration config;
  Icon window_icon;
  EmbeddedFiles assets;
};

// The generated table of embedded files (made from web/dist at build time).
EmbeddedFiles embedded_files();

// Builds the context from the constants compiled into the program; keeps `files`. It reads nothing from
// outside, and the constants were checked when the program was built.
ApplicationContext generated_context(EmbeddedFiles files);

// The body of the start-up's context thread: builds the context and does nothing else.
ApplicationContext context_thread_body(EmbeddedFiles files);

}  // namespace korvanta::context
