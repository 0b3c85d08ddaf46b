/*
 * Tests read_manifest on the three manifest shapes it accepts: the multi-platform object, the
 * single-platform object with url and signature at top level, and a six-element array. They also
 * cover its refusals and its nesting bound, along with the helpers installer_for, platform_keys,
 * is_rfc3339_date_time, is_absolute_url and expand_endpoint. read_manifest returns two things:
 * is_json, which says whether the body parsed as JSON at all, and manifest, which holds the parsed
 * value or an error. installer_for takes a manifest and a list of platform keys and returns the
 * entry for the first key present, or nothing.
 */
#include <gtest/gtest.h>

#include "updater.h"

namespace korvanta::updater {
namespace {

// platform_keys() is expected to return this list, as the lookup test checks.
const std::vector<std::string> kLinux = {"linux-x86_64"};

TEST(Manifest, ReadsTheMultiPlatformForm) {
  // An extra key inside a platform entry and an unknown key at top level are accepted; the windows
  // entry is read but not chosen.
  auto read = read_manifest(R"({"version":"v0.3.0","notes":"Fixes","pub_date":"2026-12-01T10:00:00Z",
    "platforms":{"windows-x86_64":{"url":"https://u.example/k.msi","signature":"c2ln"},
                 "linux-x86_64":{"url":"https://u.example/k","signature":"bGludXg=","extra":1}},
    "unknown":[1,2]})");
  ASSERT_TRUE(read.manifest.ok()) << read.manifest.status().message();
  const Manifest& m = *read.manifest;
  EXPECT_EQ(m.version.text(), "0.3.0");
  EXPECT_EQ(m.notes, "Fixes");
  EXPECT_EQ(m.pub_date, "2026-12-01T10:00:00Z");
  auto linux = installer_for(m, kLinux);
  ASSERT_TRUE(linux);
  EXPECT_EQ(linux->url, "https://u.example/k");
  EXPECT_EQ(linux->signature, "bGludXg=");
  // The body as read, in the server's key order.
  EXPECT_EQ(m.raw.begin().key(), "version");
  EXPECT_EQ(m.raw["unknown"], nlohmann::ordered_json::parse("[1,2]"));
}

TEST(Manifest, ReadsTheSinglePlatformAndArrayForms) {
  // "name" stands in for "version", and a null platforms counts as absent, so the top-level url
  // and signature are used.
  auto single = read_manifest(R"({"name":"0.3.0","url":"https://u.example/k","signature":"c2ln","platforms":null})");
  ASSERT_TRUE(single.manifest.ok()) << single.manifest.status().message();
  auto source = installer_for(*single.manifest, kLinux);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->url, "https://u.example/k");
  EXPECT_EQ(source->signature, "c2ln");

  // In the array form, index 0 is the version, 2 the date, 4 the url and 5 the signature. The date
  // is checked against the calendar: 29 February is refused in 2026 and accepted in 2028.
  auto array =
      read_manifest(R"(["vv1.0.0-rc.1", null, "2026-02-29T00:00:00.5+01:00", null, "https://u.example/a", "c2ln"])");
  EXPECT_FALSE(array.manifest.ok()) << "2026 is no leap year";
  array =
      read_manifest(R"(["vv1.0.0-rc.1", null, "2028-02-29T00:00:00.5+01:00", null, "https://u.example/a", "c2ln"])");
  ASSERT_TRUE(array.manifest.ok()) << array.manifest.status().message();
  EXPECT_EQ(array.manifest->version.text(), "1.0.0-rc.1");
  EXPECT_EQ(installer_for(*array.manifest, kLinux)->url, "https://u.example/a");
}

TEST(Manifest, RefusesWhatDoesNotRead) {
  const std::string platforms = R"("platforms":{"linux-x86_64":{"url":"https://u.example/k","signature":"c2ln"}})";
  struct Case {
    const char* name;
    std::string body;
  } cases[] = {
      {"a key given twice", R"({"version":"1.0.0","version":"1.0.1",)" + platforms + "}"},
      {"version and name", R"({"version":"1.0.0","name":"1.0.0",)" + platforms + "}"},
      {"a key twice in a platform entry",
       R"({"version":"1.0.0","platforms":{"linux-x86_64":{"url":"https://u.example/k","url":"https://u.example/j","signature":"c2ln"}}})"},
      {"no version", "{" + platforms + "}"},
      {"version not a text", R"({"version":1,)" + platforms + "}"},
      {"version not semantic", R"({"version":"1.0",)" + platforms + "}"},
      {"only v", R"({"version":"v",)" + platforms + "}"},
      {"pub_date not RFC 3339", R"({"version":"1.0.0","pub_date":"2026-12-01 10:00",)" + platforms + "}"},
      {"pub_date without offset", R"({"version":"1.0.0","pub_date":"2026-12-01T10:00:00",)" + platforms + "}"},
      {"pub_date month 13", R"({"version":"1.0.0","pub_date":"2026-13-01T10:00:00Z",)" + platforms + "}"},
      {"notes not a text", R"({"version":"1.0.0","notes":5,)" + platforms + "}"},
      {"platforms not an object", R"({"version":"1.0.0","platforms":[]})"},
      {"another platform lacks its signature",
       R"({"version":"1.0.0","platforms":{"linux-x86_64":{"url":"https://u.example/k","signature":"c2ln"},
          "windows-x86_64":{"url":"https://u.example/w"}}})"},
      {"another platform's url is relative",
       R"({"version":"1.0.0","platforms":{"linux-x86_64":{"url":"https://u.example/k","signature":"c2ln"},
          "darwin-aarch64":{"url":"/k.tar.gz","signature":"c2ln"}}})"},
      {"a platform entry not an object", R"({"version":"1.0.0","platforms":{"linux-x86_64":"https://u.example/k"}})"},
      {"a top-level url that is no URL beside platforms", R"({"version":"1.0.0","url":"nope",)" + platforms + "}"},
      {"single form without signature", R"({"version":"1.0.0","url":"https://u.example/k"})"},
      {"single form without url", R"({"version":"1.0.0","signature":"c2ln"})"},
      {"an array of five", R"(["1.0.0",null,null,null,"https://u.example/k"])"},
      {"an array of seven", R"(["1.0.0",null,null,null,"https://u.example/k","c2ln",null])"},
      {"a bare text", R"("1.0.0")"},
  };
  // Every case is valid JSON that breaks a manifest rule, so is_json stays true and the message
  // says "does not read". Only the last body, which is not JSON, is told apart by is_json.
  for (const Case& c : cases) {
    auto read = read_manifest(c.body);
    EXPECT_FALSE(read.manifest.ok()) << c.name;
    EXPECT_TRUE(read.is_json) << c.name;
    EXPECT_NE(read.manifest.status().message().find("does not read"), std::string::npos)
        << c.name << ": " << read.manifest.status().message();
  }
  auto not_json = read_manifest("<html>not found</html>");
  EXPECT_FALSE(not_json.is_json);
  EXPECT_FALSE(not_json.manifest.ok());
}

// A manifest whose extra key holds `levels` containers, alternating arrays and objects from the outermost.
std::string manifest_nested(int levels) {
  // Even steps open an array and odd steps an object under key k; for levels = 3 the value is
  // [{"k":[1]}].
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += i % 2 ? R"({"k":)" : "[";
    close.insert(0, i % 2 ? "}" : "]");
  }
  return R"({"version":"1.0.0","platforms":{"linux-x86_64":{"url":"https://u.example/k","signature":"c2ln"}},"extra":)" +
         open + "1" + close + "}";
}

TEST(Manifest, RefusesWhatIsNestedTooDeep) {
  // The body's own object is the first level, so the extra key holds one level less.
  struct Case {
    int levels;
    bool reads;
  } cases[] = {{kMaxManifestDepth - 1, true}, {kMaxManifestDepth, false}, {100'000, false}};
  for (const Case& c : cases) {
    auto read = read_manifest(manifest_nested(c.levels));
    EXPECT_TRUE(read.is_json) << c.levels;
    EXPECT_EQ(read.manifest.ok(), c.reads) << c.levels << ": " << read.manifest.status().message();
    if (!c.reads) {
      EXPECT_EQ(read.manifest.status().message(), "the manifest does not read: it is nested deeper than 64 levels");
    }
  }
  // A deep value that is no JSON at its end stays no JSON.
  std::string broken = manifest_nested(100'000);
  // Dropping the final "}" leaves the text unclosed; is_json must come back false, so exceeding
  // the depth limit does not hide the fact that the JSON is broken.
  broken.pop_back();
  EXPECT_FALSE(read_manifest(broken).is_json);
}

TEST(Manifest, PlatformLookupTakesTheFirstKeyPresent) {
  auto read = read_manifest(R"({"version":"1.0.0","platforms":{
    "linux-x86_64":{"url":"https://u.example/plain","signature":"c2ln"},
    "linux-x86_64-appimage":{"url":"https://u.example/appimage","signature":"c2ln"}}})");
  ASSERT_TRUE(read.manifest.ok());
  std::vector<std::string> keys = {"linux-x86_64-appimage", "linux-x86_64"};
  // The order of the given keys decides, not the manifest's order: the appimage entry wins
  // although the plain one is listed first.
  EXPECT_EQ(installer_for(*read.manifest, keys)->url, "https://u.example/appimage");
  std::vector<std::string> other = {"windows-x86_64"};
  EXPECT_FALSE(installer_for(*read.manifest, other));
  EXPECT_EQ(platform_keys(), kLinux);
}

TEST(Manifest, DateTimesAndUrls) {
  // Lower-case t and z, a leap second 60, fractional seconds and a numeric offset with a colon are
  // all accepted.
  for (const char* good :
       {"2026-12-01T10:00:00Z", "2026-12-01t10:00:00z", "2024-02-29T23:59:60.123-05:30", "2026-12-01T10:00:00+00:00"})
    EXPECT_TRUE(is_rfc3339_date_time(good)) << good;
  // Refused: a date alone, missing seconds, 31 April, hour 24, a dot with no digits, an offset
  // without a colon, a trailing space and the empty string.
  for (const char* bad : {"2026-12-01", "2026-12-01T10:00Z", "2026-04-31T10:00:00Z", "2026-12-01T24:00:00Z",
                          "2026-12-01T10:00:00.Z", "2026-12-01T10:00:00+0100", "2026-12-01T10:00:00Z ", ""})
    EXPECT_FALSE(is_rfc3339_date_time(bad)) << bad;
  for (const char* good : {"https://u.example/k", "http://127.0.0.1:8790/k?x=1", "https://[::1]:9/k",
                           "https://user@u.example/k", "file:///tmp/k"})
    EXPECT_TRUE(is_absolute_url(good)) << good;
  // A port above 65535, a space or newline, a missing scheme or host, and a scheme starting with a
  // digit each make a URL refused.
  for (const char* bad : {"/k", "u.example/k", "https://", "https:///k", "https://u.example:99999/k",
                          "https://u example/k", "https://u.example/k\n", "", "1http://x"})
    EXPECT_FALSE(is_absolute_url(bad)) << bad;
}

TEST(Manifest, EndpointVariablesAreReplaced) {
  // target becomes linux and arch x86_64; the "+" in the running version is encoded as %2B, and
  // bundle_type becomes "unknown".
  EXPECT_EQ(expand_endpoint("https://u.example/{{target}}/{{arch}}/{{current_version}}?b={{bundle_type}}", "1.0.0+b1"),
            "https://u.example/linux/x86_64/1.0.0%2Bb1?b=unknown");
  // Percent-encoded braces are recognised as a placeholder too.
  EXPECT_EQ(expand_endpoint("https://u.example/%7B%7Btarget%7D%7D/latest.json", "1.0.0"),
            "https://u.example/linux/latest.json");
  EXPECT_EQ(expand_endpoint("https://u.example/korvanta/latest.json", "1.0.0"),
            "https://u.example/korvanta/latest.json");
}

}  // namespace
}  // namespace korvanta::updater
