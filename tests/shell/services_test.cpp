#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fakes.h"
#include "services/services.h"

namespace korvanta::shell {
namespace {

using testing::FakePlatform;
using testing::ScratchDir;

struct Reply {
  bool answered = false;
  bool ok = false;
  std::string text;
};

// One service with a fake desktop and app folders inside a scratch folder.
class ServiceFixture : public ::testing::Test {
 protected:
  ServiceFixture() {
    context_.config.name = "Korvanta";
    context_.config.version = "0.2.0";
    context_.config.capability.opener_patterns = {"mailto:*", "tel:*", "http://*", "https://*"};
    context_.config.capability.fs_scope = {{"$APPDATA", true}, {"$APPCONFIG", true}};
    paths_ = {dir_.path / "data/id", dir_.path / "config/id", dir_.path / "cache/id", dir_.path / "data/id/logs"};
  }

  std::unique_ptr<Service> start(std::unique_ptr<Service> service) {
    ServiceHost host{context_, paths_, platform_, scope_};
    service->init(host);
    return service;
  }

  Reply call(Service& service, std::string_view command, Payload args) {
    Reply reply;
    Responder respond(std::string(command), [&](bool ok, std::string text) { reply = {true, ok, std::move(text)}; });
    try {
      EXPECT_TRUE(service.handle(command, args, respond)) << command;
    } catch (const std::exception& e) {
      respond.error(e.what());  // as the bridge does
    }
    return reply;
  }

  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  ScratchDir dir_;
  context::ApplicationContext context_;
  AppPaths paths_;
  FakePlatform platform_;
  FsScope scope_;
};

using Json = nlohmann::json;

TEST_F(ServiceFixture, OpenerOpensOnlyTheFourKindsOfAddress) {
  auto opener = start(make_opener_service());
  struct Case {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://example.com/a", true},
      {"HTTP://example.com", true},
      {"mailto:a@b.c", true},
      {"tel:+4912345", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://a b", false},
      {"ftp://x", false},
      {"", false},
  };
  for (const Case& c : cases) {
    platform_.opened.clear();
    Reply r = call(*opener, "open_url", Json{{"url", c.url}});
    EXPECT_EQ(r.ok, c.opened) << c.url << " " << r.text;
    EXPECT_EQ(platform_.opened.size(), c.opened ? 1u : 0u) << c.url;
  }
  call(*opener, "open_url", Json{{"url", "HTTP://example.com"}});
  EXPECT_EQ(platform_.opened.at(0), "http://example.com");

  platform_.open_failure = "no handler";
  Reply failed = call(*opener, "open_url", Json{{"url", "https://x"}});
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.text, "Failed to open url https://x: no handler");
  EXPECT_FALSE(call(*opener, "open_url", Json{{"url", 5}}).ok);
}

TEST_F(ServiceFixture, FileSystemStaysInsideItsScope) {
  auto fs = start(make_fs_service());
  auto inside = paths_.data / "exports/deep";
  EXPECT_TRUE(call(*fs, "mkdir", Json{{"path", inside.string()}, {"options", {{"recursive", true}}}}).ok);
  EXPECT_TRUE(std::filesystem::is_directory(inside));
  EXPECT_TRUE(call(*fs, "mkdir", Json{{"path", inside.string()}, {"options", {{"recursive", true}}}}).ok)
      << "an existing folder is no failure";

  auto file = inside / "prompt.md";
  std::string text = "# T\xC3\xA9st\n";
  Json bytes = Json::array();
  for (unsigned char c : text) bytes.push_back(c);
  EXPECT_TRUE(call(*fs, "write_text_file", Json{{"path", file.string()}, {"data", bytes}}).ok);
  EXPECT_EQ(read(file), text);
  EXPECT_TRUE(call(*fs, "write_text_file", Json{{"path", file.string()}, {"data", "short"}}).ok);
  EXPECT_EQ(read(file), "short") << "a write replaces the whole file";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(inside), {}), 1) << "no temporary file is left";

  Reply r = call(*fs, "read_text_file", Json{{"path", file.string()}});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.text, "\"short\"");

  auto outside = dir_.path / "elsewhere.txt";
  for (const char* command : {"mkdir", "read_text_file", "write_text_file"}) {
    Reply refused = call(*fs, command, Json{{"path", outside.string()}, {"data", "x"}});
    EXPECT_FALSE(refused.ok) << command;
    EXPECT_EQ(refused.text, "forbidden path: " + outside.string()) << command;
  }
  Reply climb = call(*fs, "read_text_file", Json{{"path", (paths_.data / "../../elsewhere.txt").string()}});
  EXPECT_FALSE(climb.ok);
  EXPECT_FALSE(std::filesystem::exists(outside));

  Reply missing = call(*fs, "read_text_file", Json{{"path", (paths_.data / "none.txt").string()}});
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(call(*fs, "write_text_file", Json{{"path", file.string()}, {"data", Json::array({300})}}).ok);
  EXPECT_EQ(read(file), "short") << "refused data leaves the file as it was";
}

TEST_F(ServiceFixture, DialogPicksWidenTheFileSystemScope) {
  auto dialog = start(make_dialog_service());
  auto fs = start(make_fs_service());
  auto folder = dir_.path / "export-here";
  auto picked_file = dir_.path / "notes.txt";
  std::ofstream(picked_file) << "\xEF\xBB\xBFhello \xFF world";

  // Before any pick the file is out of reach.
  EXPECT_FALSE(call(*fs, "read_text_file", Json{{"path", picked_file.string()}}).ok);

  platform_.next_open_pick = {picked_file.string()};
  Reply open =
      call(*dialog, "open",
           Json{{"options",
                 {{"multiple", false}, {"filters", {{{"name", "Prompt files"}, {"extensions", {"txt", "md"}}}}}}}});
  EXPECT_EQ(open.text, Json(picked_file.string()).dump());
  ASSERT_EQ(platform_.last_open.filters.size(), 1u);
  EXPECT_EQ(platform_.last_open.filters[0].extensions, (std::vector<std::string>{"txt", "md"}));
  Reply read = call(*fs, "read_text_file", Json{{"path", picked_file.string()}});
  EXPECT_EQ(read.text, Json("hello \xEF\xBF\xBD world").dump()) << "mark dropped, bad byte replaced";

  platform_.next_open_pick = {folder.string()};
  EXPECT_TRUE(call(*dialog, "open", Json{{"options", {{"directory", true}, {"recursive", true}}}}).ok);
  auto inside = folder / "my-prompt";
  EXPECT_TRUE(call(*fs, "mkdir", Json{{"path", inside.string()}, {"options", {{"recursive", true}}}}).ok);
  EXPECT_TRUE(call(*fs, "write_text_file", Json{{"path", (inside / "README.md").string()}, {"data", "x"}}).ok);

  platform_.next_open_pick = {};
  EXPECT_EQ(call(*dialog, "open", Json::object()).text, "null") << "cancelled";

  auto saved = dir_.path / "compiled-prompt.md";
  platform_.next_save_pick = saved.string();
  EXPECT_EQ(call(*dialog, "save", Json{{"options", {{"defaultPath", "compiled-prompt.md"}}}}).text,
            Json(saved.string()).dump());
  EXPECT_TRUE(call(*fs, "write_text_file", Json{{"path", saved.string()}, {"data", "# x"}}).ok);
  EXPECT_FALSE(call(*fs, "write_text_file", Json{{"path", (dir_.path / "other.md").string()}, {"data", "#"}}).ok);

  EXPECT_EQ(call(*dialog, "message", Json{{"message", "Saved."}}).text, "null");
  EXPECT_EQ(platform_.messages, std::vector<std::string>{"Saved."});
}

TEST_F(ServiceFixture, AppAndProcessAnswer) {
  auto app = start(make_app_service());
  EXPECT_EQ(call(*app, "version", Json::object()).text, "\"0.2.0\"");
  EXPECT_EQ(call(*app, "name", Json::object()).text, "\"Korvanta\"");
  auto process = start(make_process_service());
  EXPECT_TRUE(call(*process, "exit", Json{{"code", 3}}).ok);
  EXPECT_EQ(platform_.quit_code, 3);
  EXPECT_FALSE(call(*process, "exit", Json{{"code", "x"}}).ok);
}

TEST_F(ServiceFixture, UpdaterRefusesAPlainHttpEndpointOffLoopback) {
  context_.config.updater = {{"https://updates.example.com/korvanta/latest.json"}, "key"};
  EXPECT_NO_THROW(start(make_updater_service()));
  context_.config.updater = {{"http://updates.example.com/korvanta/latest.json"}, "key"};
  EXPECT_THROW(start(make_updater_service()), ServiceInitError);
}

TEST(Utf8, LossyDecodingKeepsValidTextAndReplacesTheRest) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"\xEF\xBB\xBF"
       "bom",
       "bom"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {"a\xFFz", "a\xEF\xBF\xBDz"},
      {"cut \xE2\x82", "cut \xEF\xBF\xBD"},                      // a sequence cut short at the end
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong form
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(decode_utf8_lossy(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace korvanta::shell
