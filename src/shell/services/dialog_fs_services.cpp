// The dialog service (pickers and message boxes, whose picks widen the file-system scope) and the
// file-system service bounded by that scope.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "../page_scripts.h"
#include "arguments.h"
#include "services.h"

namespace korvanta::shell {

// Copies well-formed UTF-8 unchanged and puts U+FFFD (the three bytes in replacement) in place of
// each bad unit, so the result is valid UTF-8 for the JSON answer.
std::string decode_utf8_lossy(std::string_view bytes) {
  // A byte order mark is dropped only at the very start; one later in the text is kept as an
  // ordinary character.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::string out;
  out.reserve(bytes.size());
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size(), i = 0;
  constexpr std::string_view replacement = "\xEF\xBF\xBD";
  while (i < n) {
    unsigned char c = s[i];
    std::size_t len = 0;
    std::uint32_t min = 0;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      len = 2, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4, min = 0x10000;
    }
    // Continuation bytes, the leads 0xC0 and 0xC1 that could only start an overlong two-byte form,
    // and 0xF5 to 0xFF start nothing and cost one replacement each.
    if (len == 0) {
      out += replacement;
      ++i;
      continue;
    }
    // The lead keeps its low bits: the mask is 0x1F for two bytes, 0x0F for three, 0x07 for four.
    std::uint32_t cp = c & (0xFF >> (len + 1));
    std::size_t j = 1;
    // Stops at the first byte that is not 10xxxxxx or at the end of the text, leaving j as the
    // count of bytes that fit.
    for (; j < len && i + j < n && (s[i + j] & 0xC0) == 0x80; ++j) cp = (cp << 6) | (s[i + j] & 0x3F);
    // A sequence cut short is replaced as one unit (its valid prefix), like the web's decoder.
    if (j < len || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      // Example: E2 82 41 stops at j = 2 and gives one replacement for both bytes, then 'A'; E0 80
      // 80 decodes to 0, below 0x800, so only E0 goes and each 80 later becomes its own
      // replacement, three in all.
      out += replacement;
      i += (j < len) ? j : 1;  // complete but overlong or a surrogate: only the lead byte goes
      continue;
    }
    out.append(bytes.substr(i, len));
    i += len;
  }
  return out;
}

namespace {

// Filters come from options.filters: absent or null gives none, and an entry without a text name
// gets an empty one.
std::vector<FileFilter> read_filters(std::string_view command, const nlohmann::json& options) {
  std::vector<FileFilter> filters;
  auto it = options.find("filters");
  if (it == options.end() || it->is_null()) return filters;
  // A list that is not an array, or an entry that is not an object, refuses the whole call by
  // throwing.
  if (!it->is_array()) throw ArgumentError("invalid args `filters` for command " + std::string(command));
  for (const auto& f : *it) {
    if (!f.is_object()) throw ArgumentError("invalid args `filters` for command " + std::string(command));
    FileFilter filter{optional_text(command, f, "name").value_or(""), {}};
    auto ext = f.find("extensions");
    // Extensions that are not an array, and items that are not texts, are skipped without a
    // refusal.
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
  // Keeps pointers into the host, which outlives every service; the app name becomes the default
  // message title.
  void init(ServiceHost& host) override {
    platform_ = &host.platform;
    scope_ = &host.fs_scope;
    app_name_ = host.context.config.name;
  }

  // Answers true once a known command is dispatched, whether or not its reply turns out to be an
  // error; any other command leaves respond untouched.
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
    // Read for file picks too, but it only takes effect when directory is also set.
    bool recursive = optional_flag("open", options, "recursive");
    // The picker answers after this call returns, so the responder moves into a shared pointer the
    // callback copies; the options are captured by value for the same reason.
    auto pending = std::make_shared<Responder>(std::move(respond));
    FsScope* scope = scope_;
    platform_->pick_open(o, [pending, scope, o, recursive](std::vector<std::string> paths) {
      // A cancelled pick answers null and widens nothing.
      if (paths.empty()) {
        pending->value("null");
        return;
      }
      // What the user picked is what the page may now touch: a file, or a folder (with everything
      // below it when the page asked for that).
      for (const std::string& p : paths) scope->allow(p, o.directory && recursive);
      // The scope is widened before the answer goes out, so a file-system call the page makes on
      // receiving the path is already permitted; one path unless multiple was asked for, then an
      // array.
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
      // The saved path is admitted alone, never recursively, and before the file exists.
      scope->allow(*path, false);
      pending->value_of(nlohmann::json(*path));
    });
  }

  void message(const Payload& args, Responder& respond) {
    const auto& object = argument_object("message", args);
    std::string text = required_text("message", object, "message");
    std::string title = optional_text("message", object, "title").value_or(app_name_);
    std::string kind = optional_text("message", object, "kind").value_or("info");
    // Any kind other than "warning" or "error", a misspelt one included, shows as info.
    MessageKind k = kind == "warning" ? MessageKind::warning : kind == "error" ? MessageKind::error : MessageKind::info;
    auto pending = std::make_shared<Responder>(std::move(respond));
    // The page's call stays open until the box is closed, then gets null.
    platform_->show_message(title, text, k, [pending] { pending->value("null"); });
  }

  Platform* platform_ = nullptr;
  FsScope* scope_ = nullptr;
  std::string app_name_;
};

class FsService final : public Service {
 public:
  std::string_view id() const override { return "fs"; }

  // Each configured entry widens the shared scope at start-up, before any pick adds to it; an
  // unknown base throws, though entries before it are already admitted.
  void init(ServiceHost& host) override {
    scope_ = &host.fs_scope;
    for (const auto& entry : host.context.config.capability.fs_scope) {
      std::filesystem::path base;
      // $APPDATA and $APPLOCALDATA both resolve to the same data directory.
      if (entry.base == "$APPDATA" || entry.base == "$APPLOCALDATA")
        base = host.paths.data;
      else if (entry.base == "$APPCONFIG")
        base = host.paths.config;
      else if (entry.base == "$APPCACHE")
        base = host.paths.cache;
      else if (entry.base == "$APPLOG")
        base = host.paths.log;
      else
        throw ServiceInitError("fs: unknown scope base " + entry.base);
      scope_->allow(base, entry.recursive);
    }
  }

  bool handle(std::string_view command, const Payload& args, Responder& respond) override {
    if (command == "mkdir") {
      mkdir(args, respond);
    } else if (command == "read_text_file") {
      read_text_file(args, respond);
    } else if (command == "write_text_file") {
      write_text_file(args, respond);
    } else {
      return false;
    }
    return true;
  }

 private:
  std::filesystem::path scoped_path(std::string_view command, const nlohmann::json& object) {
    std::string path = required_text(command, object, "path");
    // The check is on the path text as the page sent it; a refused path ends the call with
    // "forbidden path: <path>".
    if (!scope_->permits(path)) throw ArgumentError("forbidden path: " + path);
    return path;
  }

  void mkdir(const Payload& args, Responder& respond) {
    const auto& object = argument_object("mkdir", args);
    auto path = scoped_path("mkdir", object);
    bool recursive = optional_flag("mkdir", options_of("mkdir", object), "recursive");
    std::error_code ec;
    if (recursive) {
      std::filesystem::create_directories(path, ec);
      // create_directories reports no error when something already sits at the path, so a plain
      // file there is turned into not_a_directory here.
      if (!ec && !std::filesystem::is_directory(path)) ec = std::make_error_code(std::errc::not_a_directory);
    } else {
      std::filesystem::create_directory(path, ec);
    }
    if (ec) {
      respond.error("failed to create directory " + path.string() + ": " + ec.message());
      return;
    }
    respond.value("null");
  }

  void read_text_file(const Payload& args, Responder& respond) {
    auto path = scoped_path("read_text_file", argument_object("read_text_file", args));
    std::ifstream in(path, std::ios::binary);
    // The directory check is needed because opening a folder as a stream can succeed on Linux; an
    // errno of 0 is reported as ENOENT.
    if (!in || std::filesystem::is_directory(path)) {
      respond.error("failed to open file at path: " + path.string() +
                    " with error: " + std::error_code(errno ? errno : ENOENT, std::generic_category()).message());
      return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Only a stream failure during the copy counts; an empty file gives an empty text.
    if (in.bad()) {
      respond.error("failed to read file at path: " + path.string());
      return;
    }
    // Bytes that are not valid UTF-8 arrive as replacement characters rather than failing the
    // read.
    respond.value_of(nlohmann::json(decode_utf8_lossy(bytes.str())));
  }

  // The text arrives as its UTF-8 bytes (a list of numbers) or as a string. It goes to a new file beside
  // the target, which then replaces the target, so a failed write never leaves a half-written file.
  void write_text_file(const Payload& args, Responder& respond) {
    const auto& object = argument_object("write_text_file", args);
    auto path = scoped_path("write_text_file", object);
    std::string data;
    auto it = object.find("data");
    if (it == object.end())
      throw ArgumentError("invalid args `data` for command write_text_file: missing required key data");
    if (it->is_string()) {
      data = it->get<std::string>();
    } else if (it->is_array()) {
      data.reserve(it->size());
      for (const auto& b : *it) {
        // Each item must be an unsigned number up to 255: [104, 105] writes "hi", while -1, 256 or
        // 1.5 refuse the call.
        if (!b.is_number_unsigned() || b.get<unsigned long long>() > 255)
          throw ArgumentError("invalid args `data` for command write_text_file: expected bytes");
        data.push_back(static_cast<char>(b.get<unsigned>()));
      }
    } else {
      throw ArgumentError("invalid args `data` for command write_text_file: expected bytes or a text");
    }
    // A directory is refused before any temporary file is made.
    if (std::filesystem::is_directory(path)) {
      respond.error("failed to write file " + path.string() + ": it is a directory");
      return;
    }
    std::filesystem::path temp = path;
    // The temporary file sits beside the target, e.g. notes.txt.korvanta-4242.tmp, so the rename
    // stays within one file system and replaces the target in a single step.
    temp += ".korvanta-" + std::to_string(::getpid()) + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out.write(data.data(), static_cast<std::streamsize>(data.size()));
      out.flush();
      // The flush makes a write error show on the stream; on failure the partial temporary file is
      // removed and the target is untouched.
      if (!out) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        respond.error("failed to write file " + path.string() + ": " +
                      std::error_code(errno ? errno : EIO, std::generic_category()).message());
        return;
      }
    }
    std::error_code ec;
    auto existing = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(existing))
      std::filesystem::permissions(temp, existing.permissions(), ec);  // a replaced file keeps its mode
    // A failure to copy the mode is not reported; the new file then keeps the mode it was created
    // with.
    ec.clear();
    // Replaces an existing target or creates it when absent; on failure the temporary file is
    // removed so none is left beside the target.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      respond.error("failed to write file " + path.string() + ": " + ec.message());
      return;
    }
    respond.value("null");
  }

  FsScope* scope_ = nullptr;
};

}  // namespace

// Each call makes a new service whose pointers start null, so init must run before handle.
std::unique_ptr<Service> make_dialog_service() {
  return std::make_unique<DialogService>();
}
std::unique_ptr<Service> make_fs_service() {
  return std::make_unique<FsService>();
}

}  // namespace korvanta::shell
