// Build-time generator of the application context's constants: reads config/, checks it with the same
// parser the program uses, compresses the front end's files with Brotli, decodes the window icon to RGBA
// and writes one C++ source file. Any fault stops the build with a message.
//
// usage: generate_context --app FILE --capability FILE --icon PNG --out FILE
//                         (--dist DIR | --placeholder) [--updater-endpoint URL] [--updater-pubkey KEY]
//                         [--version VERSION]
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <brotli/encode.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <nlohmann/json.hpp>

#include "../application_context.h"

namespace fs = std::filesystem;
using korvanta::context::ConfigError;

namespace {

[[noreturn]] void die(const std::string& message) {
  std::cerr << "generate_context: " << message << "\n";
  std::exit(1);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) die("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::uint8_t> compress(const std::string& data) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(data.size()) + 1024);
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                             reinterpret_cast<const std::uint8_t*>(data.data()), &size, out.data()))
    die("Brotli compression failed");
  out.resize(size);
  return out;
}

void write_bytes(std::ostream& out, const std::string& name, const std::uint8_t* data, std::size_t size) {
  out << "alignas(16) const std::uint8_t " << name << "[] = {";
  for (std::size_t i = 0; i < size; ++i) {
    if (i % 24 == 0) out << "\n";
    out << static_cast<unsigned>(data[i]) << ",";
  }
  if (size == 0) out << "0";
  out << "\n};\n";
}

std::string raw_literal(const std::string& text) {
  if (text.find(")korvanta\"") != std::string::npos) die("configuration holds the literal delimiter");
  return "R\"korvanta(" + text + ")korvanta\"";
}

// The page the build makes while the front end has no entry page yet.
constexpr const char* kPlaceholderPage =
    "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"UTF-8\">"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\"><title>Korvanta</title></head>"
    "<body><div id=\"root\"><p>Korvanta</p></div></body></html>\n";

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  bool placeholder = false;
  for (int i = 1; i < argc; ++i) {
    std::string key = argv[i];
    if (key == "--placeholder") {
      placeholder = true;
    } else if (key.rfind("--", 0) == 0 && i + 1 < argc) {
      args[key] = argv[++i];
    } else {
      die("unexpected argument " + key);
    }
  }
  for (const char* needed : {"--app", "--capability", "--icon", "--out"})
    if (!args.count(needed)) die(std::string("missing ") + needed);
  if (!placeholder && !args.count("--dist")) die("missing --dist or --placeholder");

  nlohmann::json app = nlohmann::json::parse(read_file(args["--app"]), nullptr, false);
  nlohmann::json capability = nlohmann::json::parse(read_file(args["--capability"]), nullptr, false);
  if (app.is_discarded()) die(args["--app"] + " is not JSON");
  if (capability.is_discarded()) die(args["--capability"] + " is not JSON");
  // Build-time overrides of the updater's configuration (a release build names its own host and key).
  if (args.count("--updater-endpoint") && !args["--updater-endpoint"].empty())
    app["plugins"]["updater"]["endpoints"] = nlohmann::json::array({args["--updater-endpoint"]});
  if (args.count("--updater-pubkey") && !args["--updater-pubkey"].empty())
    app["plugins"]["updater"]["pubkey"] = args["--updater-pubkey"];
  if (args.count("--version") && !args["--version"].empty()) app["product"]["version"] = args["--version"];
  std::string app_text = app.dump();
  std::string capability_text = capability.dump();
  try {
    korvanta::context::parse_configuration(app_text, capability_text);
  } catch (const ConfigError& e) {
    die("configuration does not read: " + std::string(e.what()));
  }

  GError* error = nullptr;
  GdkPixbuf* icon = gdk_pixbuf_new_from_file(args["--icon"].c_str(), &error);
  if (!icon) die("cannot read the window icon: " + std::string(error->message));
  if (!gdk_pixbuf_get_has_alpha(icon)) {
    GdkPixbuf* with_alpha = gdk_pixbuf_add_alpha(icon, FALSE, 0, 0, 0);
    g_object_unref(icon);
    icon = with_alpha;
  }
  int width = gdk_pixbuf_get_width(icon), height = gdk_pixbuf_get_height(icon);
  int stride = gdk_pixbuf_get_rowstride(icon);
  const guchar* pixels = gdk_pixbuf_read_pixels(icon);
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < height; ++y) rgba.insert(rgba.end(), pixels + y * stride, pixels + y * stride + width * 4);
  g_object_unref(icon);

  std::vector<std::pair<std::string, std::string>> files;  // path, content
  if (placeholder) {
    files.emplace_back("/index.html", kPlaceholderPage);
  } else {
    fs::path dist = args["--dist"];
    if (!fs::is_regular_file(dist / "index.html")) die(dist.string() + " holds no index.html");
    for (const auto& entry : fs::recursive_directory_iterator(dist)) {
      if (!entry.is_regular_file()) continue;
      files.emplace_back("/" + fs::relative(entry.path(), dist).generic_string(), read_file(entry.path()));
    }
    std::sort(files.begin(), files.end());
  }

  std::ostringstream out;
  out << "// Generated at build time from config/ and the front end's build output. Do not edit.\n"
      << "#include \"generated_data.h\"\n\nnamespace korvanta::context::generated {\nnamespace {\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    auto compressed = compress(files[i].second);
    write_bytes(out, "file" + std::to_string(i), compressed.data(), compressed.size());
  }
  out << "}  // namespace\n\n";
  write_bytes(out, "kIconRgba", rgba.data(), rgba.size());
  out << "const std::size_t kIconSize = " << rgba.size() << ";\n"
      << "const int kIconWidth = " << width << ";\nconst int kIconHeight = " << height << ";\n"
      << "const std::string_view kAppJson = " << raw_literal(app_text) << ";\n"
      << "const std::string_view kCapabilityJson = " << raw_literal(capability_text) << ";\n"
      << "const EmbeddedFile kFiles[] = {\n";
  for (std::size_t i = 0; i < files.size(); ++i)
    out << "  {" << nlohmann::json(files[i].first).dump() << ", std::span<const std::uint8_t>(file" << i << ")},\n";
  out << "};\nconst std::size_t kFileCount = " << files.size() << ";\n\n}  // namespace korvanta::context::generated\n";

  std::ofstream file(args["--out"], std::ios::binary | std::ios::trunc);
  file << out.str();
  if (!file) die("cannot write " + args["--out"]);
  return 0;
}
