/*
 * Checks the shipped configuration files, the parser's refusals, the updater endpoint rule, the
 * embedded page table with its decompressor and content types, and the generated application
 * context. read_config loads a file from the config folder of the source tree.
 * RefusesWhatWouldNotWork parses a fresh copy of both files for each case after one change, so
 * each refusal can come only from that change. The embedded-file tests read the built page from
 * the table, decompress it, and check that every local script and style sheet it names is also in
 * the table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "application_context.h"

namespace korvanta::context {
namespace {

std::string read_config(const char* relative) {
  // KORVANTA_SOURCE_DIR must be defined when this file is compiled. If the file cannot be opened,
  // nothing is copied and the text is empty.
  std::ifstream in(std::string(KORVANTA_SOURCE_DIR) + "/config/" + relative);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Configuration, TheShippedConfigurationReads) {
  Configuration c = parse_configuration(read_config("app.json"), read_config("capabilities/main.json"));
  EXPECT_EQ(c.name, "Korvanta");
  EXPECT_EQ(c.version, "0.2.0");
  EXPECT_EQ(c.identifier, "com.quorvel.app");
  EXPECT_EQ(c.window.label, "main");
  EXPECT_EQ(c.window.title, "Korvanta");
  // Comparing the size as one pair puts both numbers into a single failure message.
  EXPECT_EQ(std::make_pair(c.window.width, c.window.height), std::make_pair(1400, 900));
  EXPECT_TRUE(c.window.maximized);
  EXPECT_EQ(c.updater.pubkey.size(), 152u);
  EXPECT_EQ(c.capability.commands.size(), 113u);
  // binary_search gives correct answers only on a sorted range, so these checks take the parsed
  // command list to be sorted.
  auto has = [&](const std::string& name) {
    return std::binary_search(c.capability.commands.begin(), c.capability.commands.end(), name);
  };
  EXPECT_TRUE(has("plugin:fs|write_text_file"));
  EXPECT_TRUE(has("plugin:window|internal_toggle_maximize"));
  EXPECT_FALSE(has("plugin:clipboard-manager|write_text"));
  for (const std::string& name : c.capability.commands) {
    // rfind(prefix, 0) is a starts-with test. Among window commands, a name holding "|set_" passes
    // only if it also holds "|is_", so the grant has window queries but no window setters.
    if (name.rfind("plugin:window|", 0) == 0) {
      EXPECT_TRUE(name.find("|is_") != std::string::npos || name.find("|set_") == std::string::npos) << name;
    }
  }
}

TEST(Configuration, RefusesWhatWouldNotWork) {
  const std::string app = read_config("app.json");
  const std::string capability = read_config("capabilities/main.json");
  using nlohmann::json;
  struct Case {
    const char* what;
    std::function<void(json& app, json& cap)> change;
    const char* message;
  } cases[] = {
      {"plain http on a remote host",
       [](json& a, json&) { a["plugins"]["updater"]["endpoints"] = {"http://updates.example.com/latest.json"}; },
       "is not https"},
      {"no endpoint", [](json& a, json&) { a["plugins"]["updater"]["endpoints"] = json::array(); }, "empty"},
      {"a key that is no minisign key", [](json& a, json&) { a["plugins"]["updater"]["pubkey"] = "bm90IGEga2V5"; },
       "plugins.updater.pubkey"},
      {"a version that is no semantic version", [](json& a, json&) { a["product"]["version"] = "0.2"; },
       "product.version"},
      {"a pre-release with a leading zero", [](json& a, json&) { a["product"]["version"] = "1.2.3-01"; },
       "product.version: not a semantic version"},
      {"an empty build part", [](json& a, json&) { a["product"]["version"] = "1.2.3+"; }, "product.version"},
      {"an identifier with a separator", [](json& a, json&) { a["product"]["identifier"] = "../x"; },
       "product.identifier"},
      {"a missing window size", [](json& a, json&) { a["window"].erase("width"); }, "window.width: missing"},
      {"a grant for remote pages", [](json&, json& c) { c["local"] = false; }, "capability.local"},
      {"a grant that names another window", [](json&, json& c) { c["windows"] = {"other"}; }, "capability.windows"},
      {"a command name with a bar", [](json&, json& c) { c["commands"]["app"].push_back("a|b"); },
       "not a command name"},
      {"a command listed twice", [](json&, json& c) { c["commands"]["app"].push_back("version"); }, "listed twice"},
      {"a scope without a base", [](json&, json& c) { c["fs"]["scope"][0]["base"] = "/etc"; }, "names no base"},
  };
  for (const Case& c : cases) {
    // Both files are parsed again every round, so one case's change never carries into the next.
    json a = json::parse(app), cap = json::parse(capability);
    c.change(a, cap);
    try {
      parse_configuration(a.dump(), cap.dump());
      // This line runs only if parsing did not throw, which means the change was wrongly accepted.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const ConfigError& e) {
      // The match is on a substring, so each case names only the part of the message that must
      // appear, usually the offending key.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
  // Text that is not valid JSON must also surface as ConfigError, not as another exception type.
  EXPECT_THROW(parse_configuration("{", capability), ConfigError);
}

TEST(Configuration, AcceptsHttpsEverywhereAndHttpOnLoopbackOnly) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://updates.example.com/korvanta/latest.json", true},
      {"http://127.0.0.1:8790/korvanta/latest.json", true},
      {"http://localhost/x", true},
      {"http://[::1]:9/x", true},
      {"http://127.0.0.1.evil.com/x", false},
      {"http://localhost@evil.com/x", false},
      {"http://example.com/x", false},
      {"ftp://127.0.0.1/x", false},
      {"https:///x", false},
      {"127.0.0.1/x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_acceptable_endpoint(c.url), c.ok) << c.url;
}

TEST(EmbeddedFiles, ServeTheBuiltPage) {
  EmbeddedFiles files = embedded_files();
  const EmbeddedFile* index = files.find("/index.html");
  ASSERT_NE(index, nullptr);
  // The table stores compressed bytes, and the page must be decompressed before it can be
  // searched.
  auto page = brotli_decompress(index->brotli);
  ASSERT_TRUE(page);
  std::string html(page->begin(), page->end());
  EXPECT_NE(html.find("<title>Korvanta</title>"), std::string::npos);
  // Every script and style sheet the page names is in the table.
  for (const char* attribute : {"src=\"./", "href=\"./"}) {
    for (auto at = html.find(attribute); at != std::string::npos; at = html.find(attribute, at + 1)) {
      // start points at the slash after "./". The attribute src=" followed by ./ is 7 characters
      // long, so at + 6 lands on the slash, and "./assets/a.js" yields "/assets/a.js", matching
      // the table's slash-first keys.
      auto start = at + std::string(attribute).size() - 1;
      std::string path = html.substr(start, html.find('"', start) - start);
      EXPECT_NE(files.find(path), nullptr) << path;
    }
  }
  EXPECT_EQ(files.find("/missing.js"), nullptr);
  EXPECT_EQ(files.find("index.html"), nullptr) << "keys begin with a slash";
  EXPECT_EQ(files.find(""), nullptr);
}

TEST(EmbeddedFiles, DamagedStreamsAreRefused) {
  const EmbeddedFile* index = embedded_files().find("/index.html");
  ASSERT_NE(index, nullptr);
  // The first half of a valid stream is a cut-off stream. It must be refused as a whole, not
  // returned as part of a page.
  EXPECT_FALSE(brotli_decompress(index->brotli.first(index->brotli.size() / 2)));
  const std::uint8_t junk[] = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_FALSE(brotli_decompress(junk));
}

TEST(EmbeddedFiles, ContentTypesFollowTheExtension) {
  struct Case {
    const char* path;
    const char* type;
  } cases[] = {
      {"/index.html", "text/html"},
      {"/assets/index-a1.js", "text/javascript"},
      {"/assets/index-a1.css", "text/css"},
      {"/korvanta.svg", "image/svg+xml"},
      {"/ICON.PNG", "image/png"},
      {"/assets/font.woff2", "font/woff2"},
      {"/noextension", "application/octet-stream"},
      {"/dir.d/file", "application/octet-stream"},
  };
  for (const Case& c : cases) EXPECT_EQ(content_type_for(c.path), c.type) << c.path;
}

TEST(GeneratedContext, KeepsTheTableAndTheIcon) {
  // context_thread_body runs here on the test's own thread, with a fresh table.
  ApplicationContext c = context_thread_body(embedded_files());
  EXPECT_EQ(c.config.identifier, "com.quorvel.app");
  EXPECT_NE(c.assets.find("/index.html"), nullptr);
  EXPECT_EQ(c.window_icon.width, 32);
  EXPECT_EQ(c.window_icon.height, 32);
  // 32 by 32 pixels at four bytes each, for RGBA, makes 4096 bytes.
  EXPECT_EQ(c.window_icon.rgba.size(), 4096u);
}

}  // namespace
}  // namespace korvanta::context
