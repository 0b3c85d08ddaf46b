// The updater's requests against peers on 127.0.0.1 that connect slowly, fall silent or drip their answer:
// a silent peer must end the request as a network failure, a slow but steady one must not.
#include <gtest/gtest.h>

#include <future>
#include <optional>

#include "http.h"
#include "slow_server.h"

namespace korvanta::updater {
namespace {

using namespace std::chrono_literals;
using testing::FullListener;
using testing::SlowServer;

// Far above every limit the tests set: a request still running then would have hung.
constexpr auto kBound = 20s;

HttpSettings settings(std::chrono::milliseconds connect_timeout, std::chrono::milliseconds stall_limit) {
  HttpSettings s;
  s.user_agent = "korvanta-updater-test";
  s.max_body = 1u << 20;
  s.connect_timeout = connect_timeout;
  s.stall_limit = stall_limit;
  return s;
}

struct Outcome {
  std::optional<Result<HttpResponse>> result;  // empty: still running after kBound
  std::chrono::steady_clock::duration took{};
};

// Runs the request on a thread of its own, so a request that hangs fails the test instead of the suite;
// `release` then frees the peer so that the thread can end.
template <class Peer>
Outcome get_within_bound(Peer& peer, const HttpSettings& s) {
  http_global_init();
  auto start = std::chrono::steady_clock::now();
  auto running = std::async(std::launch::async, [&] { return http_get({peer.url("/latest.json"), "*/*"}, s); });
  Outcome out;
  if (running.wait_for(kBound) == std::future_status::ready) {
    out.result = running.get();
  } else {
    peer.release();
    running.wait();
  }
  out.took = std::chrono::steady_clock::now() - start;
  return out;
}

const std::string kHead = "HTTP/1.1 200 OK\r\nContent-Length: 15\r\n\r\n";

TEST(HttpGet, ASilentPeerEndsTheRequestAsANetworkFailure) {
  struct Case {
    const char* name;
    std::string at_once;
  } cases[] = {
      {"nothing at all", ""},
      {"part of the head", "HTTP/1.1 200 OK\r\nContent-Le"},
      {"the head only", kHead},
      {"part of the body", kHead + "abc"},
  };
  for (const Case& c : cases) {
    SlowServer peer({c.at_once, "", 0ms});
    auto limit = 1s;
    Outcome out = get_within_bound(peer, settings(30s, limit));
    ASSERT_TRUE(out.result) << c.name << ": still waiting after " << kBound.count() << " s";
    ASSERT_FALSE(out.result->ok()) << c.name;
    EXPECT_EQ(out.result->status().code(), StatusCode::kUnavailable) << c.name;
    EXPECT_NE(out.result->status().message(), "the request was stopped") << c.name << ": that is the user's cancel";
    EXPECT_GE(out.took, limit) << c.name << ": ended before the peer had been silent for the limit";
  }
}

TEST(HttpGet, AHandshakeThatNeverCompletesEndsAtTheConnectTimeout) {
  FullListener peer;
  auto limit = 500ms;
  Outcome out = get_within_bound(peer, settings(limit, 60s));
  ASSERT_TRUE(out.result) << "still connecting after " << kBound.count() << " s";
  ASSERT_FALSE(out.result->ok());
  EXPECT_EQ(out.result->status().code(), StatusCode::kUnavailable) << out.result->status().message();
  EXPECT_GE(out.took, limit);
}

TEST(HttpGet, ASlowButSteadyAnswerCompletesPastTheStallLimit) {
  // 15 bytes, one every 200 ms: about 3 s in all, three times the stall limit.
  SlowServer peer({kHead, "a steady trickl", 200ms});
  auto limit = 1s;
  Outcome out = get_within_bound(peer, settings(30s, limit));
  ASSERT_TRUE(out.result) << "still waiting after " << kBound.count() << " s";
  ASSERT_TRUE(out.result->ok()) << out.result->status().message();
  EXPECT_EQ(out.result->value().status, 200);
  EXPECT_EQ(out.result->value().body, "a steady trickl");
  EXPECT_GT(out.took, limit) << "the whole answer must take longer than the stall limit to show anything";
}

TEST(HttpGet, TheUsersCancelIsNoStall) {
  SlowServer peer({"", "", 0ms});
  std::atomic<bool> cancel = true;
  HttpSettings s = settings(30s, 60s);
  s.cancel = &cancel;
  Outcome out = get_within_bound(peer, s);
  ASSERT_TRUE(out.result) << "still waiting after " << kBound.count() << " s";
  ASSERT_FALSE(out.result->ok());
  EXPECT_EQ(out.result->status().message(), "the request was stopped");
}

TEST(HttpGet, TheLimitsDefaultToThirtySecondsToConnectAndSixtyOfSilence) {
  HttpSettings s;
  EXPECT_EQ(s.connect_timeout, 30s);
  EXPECT_EQ(s.stall_limit, 60s);
}

}  // namespace
}  // namespace korvanta::updater
