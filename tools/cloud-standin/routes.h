// The service's HTTP face: the authentication endpoints under "/auth/v1" as the authentication client calls
// them, the cloud API under "/api/korvanta", and the headers that let the application's page call both.
#pragma once

#include <filesystem>

#include <httplib.h>

#include "service.h"

namespace korvanta::standin {

// Tests steer a running service through a small file: "unavailable" makes every request answer 503,
// "refuse-tokens" refuses every access token. An absent or empty file changes nothing.
struct Control {
  std::filesystem::path file;
};

void add_routes(httplib::Server& server, Service& service, Control control);

}  // namespace korvanta::standin
