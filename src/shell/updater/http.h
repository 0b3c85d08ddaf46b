// The updater's requests over libcurl: the real Fetch of updater.h.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "updater.h"

namespace korvanta::updater {

struct HttpSettings {
  std::string user_agent;
  // Which addresses may be asked (https, or http on a loopback host); a redirect may lead to https only.
  std::function<bool(std::string_view url)> allowed;
  std::size_t max_body = 0;                   // a longer answer fails the request
  const std::atomic<bool>* cancel = nullptr;  // once set, a running request stops and fails
  // A peer that takes the connection and then says nothing would hold the updater's one worker forever, so
  // both of these end a request as a network failure. There is no limit on the whole request: a large
  // download on a slow link still completes while bytes keep coming.
  std::chrono::milliseconds connect_timeout{30000};  // to connect, the TLS handshake included
  // No byte for this long ends the request. Checked about once a second while idle, so it may run up to a
  // second over; a header line counts once it is complete.
  std::chrono::milliseconds stall_limit{60000};
};

// Sets up libcurl for the process; call once on the main thread before the first request.
void http_global_init();

// One GET with the request's accept header and the settings' user agent. Redirects are followed. Beyond the
// settings' connect time-out and stall limit the request has no time limit of its own, as the front end passes none.
Result<HttpResponse> http_get(const HttpRequest& request, const HttpSettings& settings);

}  // namespace korvanta::updater
