#include "service_setup.h"

#include <charconv>

namespace korvanta::shell {

Status start_services(std::vector<std::unique_ptr<Service>>& services, ServiceHost& host, Bridge& bridge) {
  for (auto& service : services) {
    if (Status started = service->init(host); !started.ok()) {
      const std::string& what = started.message();
      std::string id(service->id());
      return Status::invalid_argument(what.rfind(id + ":", 0) == 0 ? what : id + ": " + what);
    }
    bridge.add_service(*service);
  }
  return {};
}

ProgramVersion program_version(std::string_view version) {
  unsigned parts[3] = {0, 0, 0};
  const char* at = version.data();
  const char* end = version.data() + version.size();
  for (int i = 0; i < 3 && at < end; ++i) {
    auto [next, error] = std::from_chars(at, end, parts[i]);
    if (error != std::errc()) {
      parts[i] = 0;
      break;
    }
    at = next;
    if (at == end || *at != '.') break;  // a pre-release or build suffix ends the numbers
    ++at;
  }
  return {parts[0], parts[1], parts[2]};
}

}  // namespace korvanta::shell
