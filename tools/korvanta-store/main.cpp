// korvanta-store --db PATH: a command-line harness of the local store.
//
// Reads one JSON object per line, {"cmd": NAME, "args": {...}}, and writes one line per call:
// {"ok":ANSWER} with the store's exact answer text, or {"err":"TEXT"}. The store is opened as the
// application opens it (same messages, exit code 101 on failure).
#include <cstring>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "store/store.h"

namespace {

using korvanta::store::Answer;

void print_error(const std::string& text) {
  const std::string quoted = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::cout << "{\"err\":" << quoted << "}\n" << std::flush;
}

int usage() {
  std::cerr << "usage: korvanta-store --db PATH\n"
               "  reads {\"cmd\": NAME, \"args\": {...}} lines on standard input, answers one line each\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--db") != 0) return usage();
  const korvanta::store::DbPath db_path{argv[2]};
  std::unique_ptr<korvanta::store::DbState> db = korvanta::store::open_database(db_path.path);
  const korvanta::store::StoreStates states{db.get(), &db_path};

  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Read as the application's bridge reads a call: lone surrogates kept for the store to refuse, and
    // the arguments moved, never copied, so any depth of nesting is answered.
    std::optional<nlohmann::json> parsed = korvanta::store::parse_call_json(line);
    if (!parsed || !parsed->is_object()) {
      print_error("request is not a JSON object");
      continue;
    }
    nlohmann::json& request = *parsed;
    const auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) {
      print_error("request has no \"cmd\" text");
      continue;
    }
    const auto args = request.find("args");
    korvanta::store::Payload payload =
        args == request.end() ? nlohmann::json::object() : nlohmann::json(std::move(*args));
    const Answer answer = korvanta::store::dispatch_command(cmd->get_ref<const std::string&>(), payload, states);
    if (answer.ok()) {
      std::cout << "{\"ok\":" << answer.value() << "}\n" << std::flush;
    } else {
      print_error(answer.status().message());
    }
  }
  return 0;
}
