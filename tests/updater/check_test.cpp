// The check against endpoints that answer what each case needs.
#include <gtest/gtest.h>

#include <map>

#include "updater.h"

namespace korvanta::updater {
namespace {

// Endpoints by URL; a URL without an answer fails as a connection would.
struct FakeFeed {
  // Answers are keyed by the exact URL, so an endpoint left out of the map acts as an unreachable
  // server and yields an unavailable status, not an HTTP status.
  std::map<std::string, HttpResponse> answers;
  // Every request is recorded, failed ones too, so tests can count how many endpoints check tried
  // and in what order.
  std::vector<HttpRequest> asked;
  Fetch fetch() {
    // The lambda captures this, so the FakeFeed must outlive every call of the returned Fetch;
    // each test keeps its feed on the stack until check returns.
    return [this](const HttpRequest& r) -> Result<HttpResponse> {
      asked.push_back(r);
      auto it = answers.find(r.url);
      if (it == answers.end()) return Status::unavailable("connection refused");
      return it->second;
    };
  }
};

const std::string kFeed = "https://u.example/korvanta/latest.json";

// Only the version varies, and the single platform entry is linux-x86_64, the key that settings()
// asks for.
std::string linux_manifest(const std::string& version) {
  return R"({"version":")" + version + R"(","notes":"n","pub_date":"2026-12-01T10:00:00Z",
    "platforms":{"linux-x86_64":{"url":"https://u.example/k","signature":"c2ln"}}})";
}

// The running version is dereferenced unchecked, so every string passed here must parse.
CheckSettings settings(const char* running = "0.2.0") {
  return {{kFeed}, *parse_version(running), {"linux-x86_64"}};
}

// A one-endpoint check: the body and status are served at kFeed, and nothing else answers.
Result<std::optional<Update>> check_with(const std::string& body, long status = 200, const char* running = "0.2.0") {
  FakeFeed feed;
  feed.answers[kFeed] = {status, body};
  return check(settings(running), feed.fetch());
}

TEST(Check, OffersOnlyAGreaterVersion) {
  struct Case {
    const char* offered;
    bool offers;
  } cases[] = {
      {"0.2.0", false}, {"v0.2.0", false}, {"vvv0.2.0", false}, {"0.1.9", false}, {"0.2.0-rc.1", false},
      {"0.2.1", true},  {"0.3.0", true},   {"1.0.0", true},     {"v0.2.1", true}, {"0.2.1-beta", true},
  };
  // Leading v's are stripped before comparing, so "vvv0.2.0" equals the running 0.2.0; a
  // prerelease of the same version ranks lower, while "0.2.1-beta" is offered because its patch
  // number is higher.
  for (const Case& c : cases) {
    auto result = check_with(linux_manifest(c.offered));
    // An equal or older version must come back ok with an empty optional; an error here fails the
    // case rather than counting as no offer.
    ASSERT_TRUE(result.ok()) << c.offered << ": " << result.status().message();
    EXPECT_EQ(result.value().has_value(), c.offers) << c.offered;
  }
}

TEST(Check, TheOfferCarriesWhatTheFrontEndIsTold) {
  // The offer carries the stripped version, while raw_json keeps the text exactly as served.
  auto result = check_with(linux_manifest("vv0.3.0"));
  ASSERT_TRUE(result.ok() && result.value());
  const Update& u = *result.value();
  EXPECT_EQ(u.current_version, "0.2.0");
  EXPECT_EQ(u.version, "0.3.0");
  EXPECT_EQ(u.date, "2026-12-01T10:00:00Z");
  EXPECT_EQ(u.body, "n");
  EXPECT_EQ(u.raw_json["version"], "vv0.3.0");
  EXPECT_EQ(u.installer.url, "https://u.example/k");

  // The single-platform form has no pub_date or notes, so date and body stay empty optionals
  // rather than empty strings.
  auto bare = check_with(R"({"version":"0.3.0","url":"https://u.example/s","signature":"c2ln"})");
  ASSERT_TRUE(bare.ok() && bare.value());
  EXPECT_FALSE(bare.value()->date);
  EXPECT_FALSE(bare.value()->body);
  EXPECT_EQ(bare.value()->installer.url, "https://u.example/s");  // the single-platform form serves us
}

TEST(Check, NoContentMeansNoUpdate) {
  FakeFeed feed;
  // A 204 ends the search with no update, so the second endpoint, which would offer 9.0.0, is
  // never asked.
  feed.answers[kFeed] = {204, ""};
  feed.answers["https://second.example/latest.json"] = {200, linux_manifest("9.0.0")};
  auto s = settings();
  s.endpoints.push_back("https://second.example/latest.json");
  auto result = check(s, feed.fetch());
  ASSERT_TRUE(result.ok()) << result.status().message();
  EXPECT_FALSE(result.value());
  ASSERT_EQ(feed.asked.size(), 1u) << "later endpoints are not asked after a 204";
  EXPECT_EQ(feed.asked[0].accept, "application/json");
}

TEST(Check, Failures) {
  struct Case {
    const char* name;
    std::string body;
    long status;
  } cases[] = {
      {"404 from the only endpoint", "", 404},
      {"500 from the only endpoint", linux_manifest("1.0.0"), 500},
      {"platforms without our key, newer", R"({"version":"1.0.0","platforms":{"windows-x86_64":
          {"url":"https://u.example/w","signature":"c2ln"}}})",
       200},
      {"platforms without our key, not newer", R"({"version":"0.1.0","platforms":{"windows-x86_64":
          {"url":"https://u.example/w","signature":"c2ln"}}})",
       200},
      {"empty platforms, equal", R"({"version":"0.2.0","platforms":{}})", 200},
      {"a bad entry for another platform", R"({"version":"1.0.0","platforms":{
          "linux-x86_64":{"url":"https://u.example/k","signature":"c2ln"},
          "windows-x86_64":{"url":"https://u.example/w"}}})",
       200},
      {"a key given twice", R"({"version":"1.0.0","version":"1.0.0","url":"https://u.example/s","signature":"c2ln"})",
       200},
      {"not JSON", "<html></html>", 200},
  };
  // Each case must fail, not report "no update". A bad entry for another platform sinks the whole
  // manifest, and a missing entry for our key fails even when the version is not newer.
  for (const Case& c : cases) {
    auto result = check_with(c.body, c.status);
    EXPECT_FALSE(result.ok()) << c.name;
  }
}

TEST(Check, EndpointsAreAskedInOrderUntilOneReads) {
  const std::string second = "https://second.example/latest.json";
  const std::string third = "https://third.example/latest.json";
  FakeFeed feed;
  // "nope" is JSON but no manifest, so the check notes the error and moves on; the first endpoint
  // has no answer and fails to connect.
  feed.answers[second] = {200, R"({"version":"nope"})"};
  feed.answers[third] = {200, linux_manifest("0.4.0")};
  CheckSettings s = settings();
  s.endpoints = {kFeed, second, third};
  // The first fails to connect, the second is no manifest, the third reads: its errors are forgotten.
  auto result = check(s, feed.fetch());
  ASSERT_TRUE(result.ok()) << result.status().message();
  ASSERT_TRUE(result.value());
  EXPECT_EQ(result.value()->version, "0.4.0");
  EXPECT_EQ(feed.asked.size(), 3u);

  // Without the third, the remembered error fails the check.
  s.endpoints = {kFeed, second};
  EXPECT_FALSE(check(s, feed.fetch()).ok());
  // A body that is no JSON at all ends the check at once.
  feed.answers[second] = {200, "oops"};
  feed.asked.clear();
  s.endpoints = {second, third};
  EXPECT_FALSE(check(s, feed.fetch()).ok());
  EXPECT_EQ(feed.asked.size(), 1u);
}

TEST(Check, TheRunningVersionFillsTheEndpoint) {
  FakeFeed feed;
  // Only this exact URL answers. It expects "linux" for {{target}} and "+" percent-encoded as %2B,
  // so any other expansion gets "connection refused" and fails.
  feed.answers["https://u.example/linux/0.2.0%2Bb7"] = {204, ""};
  CheckSettings s = settings("0.2.0+b7");
  s.endpoints = {"https://u.example/{{target}}/{{current_version}}"};
  auto result = check(s, feed.fetch());
  EXPECT_TRUE(result.ok()) << result.status().message();
}

}  // namespace
}  // namespace korvanta::updater
