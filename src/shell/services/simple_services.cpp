// The small services: URL opener, process, clipboard, application information.
#include <cctype>

#include "arguments.h"
#include "services.h"
#include "../grant.h"
#include "../page_scripts.h"

namespace korvanta::shell {

std::optional<std::string> normalize_url(std::string_view url) {
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return std::nullopt;
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string out(url);
  for (std::size_t i = 0; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    out[i] = static_cast<char>(std::tolower(c));
  }
  return out;
}

namespace {

class OpenerService final : public Service {
 public:
  std::string_view id() const override { return "opener"; }
  Status init(ServiceHost& host) override {
    // The patterns are copied here, so later changes to the configuration do not reach this
    // service.
    patterns_ = host.context.config.capability.opener_patterns;
    platform_ = &host.platform;
    return {};
  }
  bool handle(std::string_view command, const Payload& args, Responder& respond) override {
    if (command != "open_url") return false;
    ArgumentReader read;
    // The refusal text names the command with its plugin prefix, while the argument object is
    // looked up by the bare command.
    std::string url = read.required_text("plugin:opener|open_url", read.object(command, args), "url");
    if (read.refused(respond)) return true;
    auto normal = normalize_url(url);
    bool allowed = false;
    // A url that cannot be normalised matches nothing; otherwise any one matching pattern allows
    // it, and matching uses the normalised form, not the text as given.
    if (normal)
      for (const std::string& p : patterns_) allowed = allowed || matches_pattern(p, *normal);
    if (!allowed) {
      respond.error("Not allowed to open url " + url);
      return true;
    }
    // The platform receives the normalised url, while both error texts quote the url as the page
    // sent it.
    if (Status opened = platform_->open_uri(*normal); !opened.ok()) {
      respond.error("Failed to open url " + url + ": " + opened.message());
      return true;
    }
    respond.value("null");
    return true;
  }
  std::string page_script() const override { return std::string(page_scripts::kOpener); }

 private:
  std::vector<std::string> patterns_;
  Platform* platform_ = nullptr;
};

class ProcessService final : public Service {
 public:
  std::string_view id() const override { return "process"; }
  Status init(ServiceHost& host) override {
    platform_ = &host.platform;
    program_ = host.program_file;
    return {};
  }
  bool handle(std::string_view command, const Payload& args, Responder& respond) override {
    if (command == "exit") {
      int code = 0;
      // Arguments that are not an object, or a missing or null `code`, exit with 0; a non-integer
      // code is refused before anything quits.
      if (const auto* object = std::get_if<nlohmann::json>(&args); object && object->is_object()) {
        auto it = object->find("code");
        if (it != object->end() && !it->is_null()) {
          if (!it->is_number_integer()) {
            respond.error("invalid args `code` for command exit: expected a whole number");
            return true;
          }
          code = static_cast<int>(it->get<long long>());
        }
      }
      // The answer is given before quit is called.
      respond.value("null");
      platform_->quit(code);
      return true;
    }
    if (command == "restart") {
      // From the path known at start-up: after an update it names the new file.
      if (program_.empty())
        respond.error("failed to restart: the program's own file is not known");
      else if (Status restarted = platform_->restart(program_); !restarted.ok())
        respond.error("failed to restart: " + restarted.message());
      else
        respond.value("null");
      return true;
    }
    return false;
  }

 private:
  Platform* platform_ = nullptr;
  std::filesystem::path program_;
};

// Registered so the page finds it; the window's grant allows none of its commands.
class ClipboardService final : public Service {
 public:
  std::string_view id() const override { return "clipboard-manager"; }
  Status init(ServiceHost&) override { return {}; }
  // Every command returns false, so nothing is handled here.
  bool handle(std::string_view, const Payload&, Responder&) override { return false; }
};

class AppService final : public Service {
 public:
  std::string_view id() const override { return "app"; }
  Status init(ServiceHost& host) override {
    config_ = &host.context.config;
    return {};
  }
  // Arguments are ignored; each answer is the configured value turned into JSON.
  bool handle(std::string_view command, const Payload&, Responder& respond) override {
    if (command == "name") {
      respond.value_of(nlohmann::json(config_->name));
    } else if (command == "version") {
      respond.value_of(nlohmann::json(config_->version));
    } else {
      return false;
    }
    return true;
  }

 private:
  // Borrowed from the host's context in init; handle dereferences it without checking.
  const context::Configuration* config_ = nullptr;
};

}  // namespace

// Each factory returns an uninitialised service whose borrowed pointers stay null until init.
std::unique_ptr<Service> make_opener_service() {
  return std::make_unique<OpenerService>();
}
std::unique_ptr<Service> make_process_service() {
  return std::make_unique<ProcessService>();
}
std::unique_ptr<Service> make_clipboard_service() {
  return std::make_unique<ClipboardService>();
}
std::unique_ptr<Service> make_app_service() {
  return std::make_unique<AppService>();
}

}  // namespace korvanta::shell
