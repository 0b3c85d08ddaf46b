// The dialog service: pickers and message boxes. What the user picks widens the file-system scope.
#include <memory>

#include "../page_scripts.h"
#include "arguments.h"
#include "services.h"

namespace korvanta::shell {

namespace {

std::vector<FileFilter> read_filters(std::string_view command, const nlohmann::json& options) {
  std::vector<FileFilter> filters;
  auto it = options.find("filters");
  if (it == options.end() || it->is_null()) return filters;
  if (!it->is_array()) throw ArgumentError("invalid args `filters` for command " + std::string(command));
  for (const auto& f : *it) {
    if (!f.is_object()) throw ArgumentError("invalid args `filters` for command " + std::string(command));
    FileFilter filter{optional_text(command, f, "name").value_or(""), {}};
    auto ext = f.find("extensions");
    if (ext != f.end() && ext->is_array())
      for (const auto& e : *ext)
        if (e.is_string()) filter.extensions.push_back(e.get<std::string>());
    filters.push_back(std::move(filter));
  }
  return filters;
}

class DialogService final : public Service {
 public:
  std::string_view id() const override { return "dialog"; }
  void init(ServiceHost& host) override {
    platform_ = &host.platform;
    scope_ = &host.fs_scope;
    app_name_ = host.context.config.name;
  }

  bool handle(std::string_view command, const Payload& args, Responder& respond) override {
    if (command == "open") {
      open(args, respond);
    } else if (command == "save") {
      save(args, respond);
    } else if (command == "message") {
      message(args, respond);
    } else {
      return false;
    }
    return true;
  }

  std::string page_script() const override { return std::string(page_scripts::kDialog); }

 private:
  void open(const Payload& args, Responder& respond) {
    const auto& options = options_of("open", argument_object("open", args));
    OpenDialogOptions o;
    o.title = optional_text("open", options, "title").value_or("");
    o.default_path = optional_text("open", options, "defaultPath").value_or("");
    o.filters = read_filters("open", options);
    o.directory = optional_flag("open", options, "directory");
    o.multiple = optional_flag("open", options, "multiple");
    bool recursive = optional_flag("open", options, "recursive");
    auto pending = std::make_shared<Responder>(std::move(respond));
    FsScope* scope = scope_;
    platform_->pick_open(o, [pending, scope, o, recursive](std::vector<std::string> paths) {
      if (paths.empty()) {
        pending->value("null");
        return;
      }
      // What the user picked is what the page may now touch: a file, or a folder (with everything
      // below it when the page asked for that).
      for (const std::string& p : paths) scope->allow(p, o.directory && recursive);
      pending->value_of(o.multiple ? nlohmann::json(paths) : nlohmann::json(paths.front()));
    });
  }

  void save(const Payload& args, Responder& respond) {
    const auto& options = options_of("save", argument_object("save", args));
    SaveDialogOptions o;
    o.title = optional_text("save", options, "title").value_or("");
    o.default_path = optional_text("save", options, "defaultPath").value_or("");
    o.filters = read_filters("save", options);
    auto pending = std::make_shared<Responder>(std::move(respond));
    FsScope* scope = scope_;
    platform_->pick_save(o, [pending, scope](std::optional<std::string> path) {
      if (!path) {
        pending->value("null");
        return;
      }
      scope->allow(*path, false);
      pending->value_of(nlohmann::json(*path));
    });
  }

  void message(const Payload& args, Responder& respond) {
    const auto& object = argument_object("message", args);
    std::string text = required_text("message", object, "message");
    std::string title = optional_text("message", object, "title").value_or(app_name_);
    std::string kind = optional_text("message", object, "kind").value_or("info");
    MessageKind k = kind == "warning" ? MessageKind::warning : kind == "error" ? MessageKind::error : MessageKind::info;
    auto pending = std::make_shared<Responder>(std::move(respond));
    platform_->show_message(title, text, k, [pending] { pending->value("null"); });
  }

  Platform* platform_ = nullptr;
  FsScope* scope_ = nullptr;
  std::string app_name_;
};

}  // namespace

std::unique_ptr<Service> make_dialog_service() {
  return std::make_unique<DialogService>();
}

}  // namespace korvanta::shell
