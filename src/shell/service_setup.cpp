/*
 * Starts services in order and turns the configuration's version text into three numbers.
 */
#include "service_setup.h"

#include "common/version.h"

namespace korvanta::shell {

Status start_services(std::vector<std::unique_ptr<Service>>& services, ServiceHost& host, Bridge& bridge) {
  for (auto& service : services) {
    if (Status started = service->init(host); !started.ok()) {
      const std::string& what = started.message();
      std::string id(service->id());
      // Services started earlier stay added to the bridge; the id is prefixed unless the text
      // already starts with "<id>:".
      return Status::invalid_argument(what.rfind(id + ":", 0) == 0 ? what : id + ": " + what);
    }
    bridge.add_service(*service);
  }
  return {};
}

ProgramVersion program_version(std::string_view version) {
  auto parsed = parse_version(version);
  if (!parsed) return {};
  return {parsed->major, parsed->minor, parsed->patch};
}

}  // namespace korvanta::shell
