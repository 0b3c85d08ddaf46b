// The service's HTTP face: the authentication endpoints under "/auth/v1" as the authentication client calls
// them, the cloud API under "/api/korvanta", and the headers that let the application's page call both.
// Requests from any other page are refused; bodies are size- and depth-checked before they are parsed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <httplib.h>

#include "service.h"

namespace korvanta::standin {

// Tests steer a running service through a small file: "unavailable" makes every request answer 503,
// "refuse-tokens" refuses every access token. An absent or empty file changes nothing.
struct Control {
  std::filesystem::path file;
};

// The one page origin whose requests are answered: the application's own (requests without an Origin come
// from programs, not pages, and are answered too).
inline constexpr const char* kAppOrigin = "korvanta://localhost";

// The largest bodies read, in bytes; a larger one is answered 413 unread. A push of a large library (ten
// thousand prompts with three compiles each) is about 1 GB.
struct BodyLimits {
  std::uint64_t auth = 64 * 1024;
  std::uint64_t sync = std::uint64_t{2} * 1024 * 1024 * 1024;
};

void add_routes(httplib::Server& server, Service& service, Control control, BodyLimits limits = {});

// Listening sockets that refuse a second listener on the same port, which would otherwise take a share of
// the connections meant for this one.
void listen_alone(httplib::Server& server);

}  // namespace korvanta::standin
