// The updater's requests over libcurl: the real Fetch of updater.h.
#pragma once

#include <atomic>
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
};

// Sets up libcurl for the process; call once on the main thread before the first request.
void http_global_init();

// One GET with the request's accept header and the settings' user agent. Redirects are followed; the request has no
// time limit of its own, as the front end passes none.
Result<HttpResponse> http_get(const HttpRequest& request, const HttpSettings& settings);

}  // namespace korvanta::updater
