// korvanta-cloud-standin: the local account and cloud service, on 127.0.0.1 only.
//   korvanta-cloud-standin --data DIR [--port 8791] [--services config/services.json] [--confirm on|off]
//                          [--access-ttl SECONDS] [--control FILE] [--max-sync-body BYTES]
// The public anonymous key is read from the services file (the same one the front end is built with).
// A port or a data folder that another copy holds is refused: the start fails with the reason.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "routes.h"

namespace {

httplib::Server* running = nullptr;

void stop(int) {
  if (running) running->stop();
}

int usage(const char* why) {
  std::cerr << "korvanta-cloud-standin: " << why
            << "\nusage: korvanta-cloud-standin --data DIR [--port N] [--services FILE] [--confirm on|off]"
               " [--access-ttl SECONDS] [--control FILE] [--max-sync-body BYTES]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace korvanta::standin;
  Options options;
  Control control;
  BodyLimits limits;
  int port = 8791;
  std::string services_file = KORVANTA_DEFAULT_SERVICES;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage(("missing value for " + arg).c_str());
    const std::string value = argv[++i];
    try {
      if (arg == "--data")
        options.data_dir = value;
      else if (arg == "--port")
        port = std::stoi(value);
      else if (arg == "--services")
        services_file = value;
      else if (arg == "--confirm")
        options.confirm_email = value != "off";
      else if (arg == "--access-ttl")
        options.access_ttl_seconds = std::stoll(value);
      else if (arg == "--control")
        control.file = value;
      else if (arg == "--max-sync-body")
        limits.sync = std::min(limits.sync, static_cast<std::uint64_t>(std::stoull(value)));
      else
        return usage(("unknown option " + arg).c_str());
    } catch (const std::exception&) {
      return usage(("bad value for " + arg).c_str());
    }
  }
  if (options.data_dir.empty()) return usage("--data is required");
  std::ifstream in(services_file);
  const auto services = nlohmann::json::parse(in, nullptr, false);
  if (!services.is_object() || !services.contains("authAnonKey") || !services["authAnonKey"].is_string()) {
    return usage(("cannot read authAnonKey from " + services_file).c_str());
  }
  options.anon_key = services["authAnonKey"];
  options.public_url = "http://127.0.0.1:" + std::to_string(port);
  auto opened = Service::open(options);
  if (!opened.ok()) {
    std::cerr << "korvanta-cloud-standin: " << opened.status().message() << "\n";
    return 1;
  }
  Service& service = **opened;
  httplib::Server server;
  add_routes(server, service, control, limits);
  listen_alone(server);
  // A whole library goes up in one request; a busy machine may take its time sending it.
  server.set_read_timeout(120, 0);
  server.set_write_timeout(120, 0);
  running = &server;
  std::signal(SIGTERM, stop);
  std::signal(SIGINT, stop);
  errno = 0;
  if (!server.bind_to_port("127.0.0.1", port)) {
    const int error = errno;
    std::cerr << "korvanta-cloud-standin: cannot listen on 127.0.0.1:" << port << ": "
              << (error == EADDRINUSE ? "the port is in use (is another service already running on it?)"
                                      : std::strerror(error))
              << "\n";
    return 1;
  }
  std::cout << "listening on " << options.public_url << std::endl;
  server.listen_after_bind();
  return 0;
}
