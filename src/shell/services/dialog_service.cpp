// The dialog service: pickers and message boxes. What the user picks widens the file-system scope.
#include <memory>
#include <optional>
#include <utility>

#include "../page_scripts.h"
#include "arguments.h"
#include "services.h"

namespace korvanta::shell {

namespace {

// Reads the optional `filters` list into FileFilter values. Absent or null gives an empty list. A
// value that is not a list, or any entry that is not an object, records a refusal on `read` and
// returns what was gathered so far, so callers must check read.refused before using the result. A
// missing name becomes empty, a missing or non-list `extensions` leaves the filter with none, and
// non-string extensions are skipped without any refusal.
std::vector<FileFilter> read_filters(ArgumentReader& read, std::string_view command, const nlohmann::json& options) {
  std::vector<FileFilter> filters;
  auto it = options.find("filters");
  if (it == options.end() || it->is_null()) return filters;
  if (!it->is_array()) {
    read.refuse("invalid args `filters` for command " + std::string(command));
    return filters;
  }
  for (const auto& f : *it) {
    if (!f.is_object()) {
      read.refuse("invalid args `filters` for command " + std::string(command));
      return filters;
    }
    FileFilter filter{read.optional_text(command, f, "name").value_or(""), {}};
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
  // Keeps pointers into the host, so its platform and scope must outlive this service; the
  // application name is copied and later serves as the default message title.
  Status init(ServiceHost& host) override {
    platform_ = &host.platform;
    scope_ = &host.fs_scope;
    app_name_ = host.context.config.name;
    return {};
  }

  // Returns false only for an unknown command; each known command answers through `respond`, often
  // later from a platform callback.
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
    ArgumentReader read;
    // Every option is read before the single refusal check below, so a bad argument answers the
    // call and no picker opens.
    const auto& options = read.options("open", read.object("open", args));
    OpenDialogOptions o;
    o.title = read.optional_text("open", options, "title").value_or("");
    o.default_path = read.optional_text("open", options, "defaultPath").value_or("");
    o.filters = read_filters(read, "open", options);
    o.directory = read.optional_flag("open", options, "directory");
    o.multiple = read.optional_flag("open", options, "multiple");
    // `recursive` only counts together with `directory`: a picked folder's contents are allowed
    // only when both are set.
    bool recursive = read.optional_flag("open", options, "recursive");
    if (read.refused(respond)) return;
    // The picker answers after this method has returned, so the responder moves into shared
    // ownership and the callback's copy keeps it alive until then.
    auto pending = std::make_shared<Responder>(std::move(respond));
    // Copied into a local so the callback captures the scope pointer itself rather than `this`.
    FsScope* scope = scope_;
    platform_->pick_open(o, [pending, scope, o, recursive](std::vector<std::string> paths) {
      // An empty list means the picker was dismissed: the page gets null and the scope is left
      // unchanged.
      if (paths.empty()) {
        pending->value("null");
        return;
      }
      // What the user picked is what the page may now touch: a file, or a folder (with everything
      // below it when the page asked for that).
      for (const std::string& p : paths) scope->allow(p, o.directory && recursive);
      // Every picked path has been allowed, but without `multiple` the page receives only the
      // first as a single string; e.g. picks a and b give "a", while with `multiple` they give
      // ["a","b"].
      pending->value_of(o.multiple ? nlohmann::json(paths) : nlohmann::json(paths.front()));
    });
  }

  void save(const Payload& args, Responder& respond) {
    ArgumentReader read;
    const auto& options = read.options("save", read.object("save", args));
    SaveDialogOptions o;
    o.title = read.optional_text("save", options, "title").value_or("");
    o.default_path = read.optional_text("save", options, "defaultPath").value_or("");
    o.filters = read_filters(read, "save", options);
    if (read.refused(respond)) return;
    auto pending = std::make_shared<Responder>(std::move(respond));
    FsScope* scope = scope_;
    // Same deferred-answer pattern as open: nullopt means cancelled, which answers null and widens
    // nothing.
    platform_->pick_save(o, [pending, scope](std::optional<std::string> path) {
      if (!path) {
        pending->value("null");
        return;
      }
      // Only this one path is allowed, never anything below it.
      scope->allow(*path, false);
      pending->value_of(nlohmann::json(*path));
    });
  }

  // A message box answers null once closed. With `buttons` ({ ok, cancel }: the two labels) it is a question
  // and answers whether the user chose `ok`.
  void message(const Payload& args, Responder& respond) {
    ArgumentReader read;
    const auto& object = read.object("message", args);
    std::string text = read.required_text("message", object, "message");
    // Title falls back to the application name kept by init, kind to "info".
    std::string title = read.optional_text("message", object, "title").value_or(app_name_);
    std::string kind = read.optional_text("message", object, "kind").value_or("info");
    std::optional<std::pair<std::string, std::string>> buttons;
    // Absent or null `buttons` means a plain message; any other value must be an object with
    // non-empty `ok` and `cancel` texts, and anything else, a non-object included, is refused.
    if (auto it = object.find("buttons"); it != object.end() && !it->is_null()) {
      if (it->is_object()) {
        auto ok = read.optional_text("message", *it, "ok");
        auto cancel = read.optional_text("message", *it, "cancel");
        if (ok && cancel && !ok->empty() && !cancel->empty()) buttons.emplace(*ok, *cancel);
      }
      if (!buttons) read.refuse("invalid args `buttons` for command message: expected two labels, ok and cancel");
    }
    if (read.refused(respond)) return;
    // An unrecognised kind is not refused but shown as info; e.g. "danger" becomes
    // MessageKind::info.
    MessageKind k = kind == "warning" ? MessageKind::warning : kind == "error" ? MessageKind::error : MessageKind::info;
    auto pending = std::make_shared<Responder>(std::move(respond));
    // The question path returns right after asking, so show_message runs only when no buttons were
    // given.
    if (buttons) {
      platform_->ask(Question{title, text, k, buttons->first, buttons->second},
                     [pending](bool accepted) { pending->value(accepted ? "true" : "false"); });
      return;
    }
    platform_->show_message(title, text, k, [pending] { pending->value("null"); });
  }

  // Borrowed from the host in init and null until then; the command methods dereference them
  // without checking.
  Platform* platform_ = nullptr;
  FsScope* scope_ = nullptr;
  std::string app_name_;
};

}  // namespace

// The service comes back uninitialised; its pointers stay null until init runs.
std::unique_ptr<Service> make_dialog_service() {
  return std::make_unique<DialogService>();
}

}  // namespace korvanta::shell
