// The file-system service, bounded by the scope. Each call resolves its path once (FsScope::admit) and
// then works on that resolved path alone, walking it from the root one folder at a time without following
// any link, so what is opened is what was checked even if a folder on the way changes meanwhile.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <system_error>

#include "arguments.h"
#include "services.h"

namespace korvanta::shell {

std::string decode_utf8_lossy(std::string_view bytes) {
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
    if (len == 0) {
      out += replacement;
      ++i;
      continue;
    }
    std::uint32_t cp = c & (0xFF >> (len + 1));
    std::size_t j = 1;
    for (; j < len && i + j < n && (s[i + j] & 0xC0) == 0x80; ++j) cp = (cp << 6) | (s[i + j] & 0x3F);
    // A sequence cut short is replaced as one unit (its valid prefix), like the web's decoder.
    if (j < len || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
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

// An open file descriptor, closed when it goes.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

std::string errno_text(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Opens the folder `dir` (resolved, absolute) from the root, one name at a time, never following a link;
// with `create`, folders that are missing are made on the way. On failure errno tells why.
Fd open_folder(const std::filesystem::path& dir, bool create) {
  Fd at(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (const std::filesystem::path& part : dir.relative_path()) {
    if (!at) return at;
    if (part.empty()) continue;
    Fd next(::openat(at.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next && errno == ENOENT && create) {
      if (::mkdirat(at.get(), part.c_str(), 0777) != 0 && errno != EEXIST) return Fd();
      next = Fd(::openat(at.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    at = std::move(next);
  }
  return at;
}

// The text to write: its UTF-8 bytes (a list of numbers) or a string.
std::string read_data(ArgumentReader& read, const nlohmann::json& object) {
  std::string data;
  auto it = object.find("data");
  if (it == object.end()) {
    read.refuse("invalid args `data` for command write_text_file: missing required key data");
  } else if (it->is_string()) {
    data = it->get<std::string>();
  } else if (it->is_array()) {
    data.reserve(it->size());
    for (const auto& b : *it) {
      if (!b.is_number_unsigned() || b.get<unsigned long long>() > 255) {
        read.refuse("invalid args `data` for command write_text_file: expected bytes");
        break;
      }
      data.push_back(static_cast<char>(b.get<unsigned>()));
    }
  } else {
    read.refuse("invalid args `data` for command write_text_file: expected bytes or a text");
  }
  return data;
}

class FsService final : public Service {
 public:
  std::string_view id() const override { return "fs"; }

  Status init(ServiceHost& host) override {
    scope_ = &host.fs_scope;
    for (const auto& entry : host.context.config.capability.fs_scope) {
      std::filesystem::path base;
      if (entry.base == "$APPDATA" || entry.base == "$APPLOCALDATA")
        base = host.paths.data;
      else if (entry.base == "$APPCONFIG")
        base = host.paths.config;
      else if (entry.base == "$APPCACHE")
        base = host.paths.cache;
      else if (entry.base == "$APPLOG")
        base = host.paths.log;
      else
        return Status::invalid_argument("fs: unknown scope base " + entry.base);
      scope_->allow(base, entry.recursive);
    }
    return {};
  }

  bool handle(std::string_view command, const Payload& args, Responder& respond) override {
    if (command == "exists") {
      exists(args, respond);
    } else if (command == "mkdir") {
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
  struct Target {
    std::string text;                // as the page gave it; error texts name it
    std::filesystem::path resolved;  // what is opened
  };

  // Answers the refusal itself and returns nullopt when the arguments read so far were refused or the path
  // is not admitted.
  std::optional<Target> scoped_path(ArgumentReader& read, std::string_view command, const nlohmann::json& object,
                                    FsAccess access, Responder& respond) {
    std::string path = read.required_text(command, object, "path");
    if (read.refused(respond)) return std::nullopt;
    auto resolved = scope_->admit(path, access);
    if (!resolved) {
      respond.error("forbidden path: " + path);
      return std::nullopt;
    }
    return Target{std::move(path), std::move(*resolved)};
  }

  // Whether anything is at the path: a file, a folder, a link (looked at, not followed, like the rest of the
  // walk). Nothing there, or no folder to hold it, is false; any other failure is an error, since a caller
  // that took it for "nothing there" would go on to replace what it could not see.
  void exists(const Payload& args, Responder& respond) {
    ArgumentReader read;
    auto scoped = scoped_path(read, "exists", read.object("exists", args), FsAccess::read, respond);
    if (!scoped) return;
    const Target& target = *scoped;
    struct stat info {};
    Fd parent = open_folder(target.resolved.parent_path(), false);
    if (parent && ::fstatat(parent.get(), target.resolved.filename().c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
      return respond.value("true");
    // ENOTDIR: a file where a folder should be, so nothing can be below it.
    if (errno == ENOENT || errno == ENOTDIR) return respond.value("false");
    respond.error("failed to check whether " + target.text + " exists: " + errno_text(errno));
  }

  void mkdir(const Payload& args, Responder& respond) {
    ArgumentReader read;
    const auto& object = read.object("mkdir", args);
    auto scoped = scoped_path(read, "mkdir", object, FsAccess::write, respond);
    if (!scoped) return;
    const Target& target = *scoped;
    bool recursive = read.optional_flag("mkdir", read.options("mkdir", object), "recursive");
    if (read.refused(respond)) return;
    bool made = false;
    if (recursive) {
      made = static_cast<bool>(open_folder(target.resolved, true));
    } else if (Fd parent = open_folder(target.resolved.parent_path(), false)) {
      const std::string name = target.resolved.filename().string();
      made = ::mkdirat(parent.get(), name.c_str(), 0777) == 0;
      if (!made && errno == EEXIST) {
        struct stat info {};
        made = ::fstatat(parent.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        errno = EEXIST;  // an existing folder is no failure; anything else in its place is
      }
    }
    if (!made) {
      respond.error("failed to create directory " + target.text + ": " + errno_text(errno));
      return;
    }
    respond.value("null");
  }

  // With `options.maxBytes`, a longer file is refused: by its size before any of it is read, and by the
  // read itself for a file that grows meanwhile or whose size says nothing (as /proc's files say 0).
  void read_text_file(const Payload& args, Responder& respond) {
    ArgumentReader read;
    const auto& object = read.object("read_text_file", args);
    auto scoped = scoped_path(read, "read_text_file", object, FsAccess::read, respond);
    if (!scoped) return;
    const Target& target = *scoped;
    std::optional<std::uint64_t> max_bytes =
        read.optional_count("read_text_file", read.options("read_text_file", object), "maxBytes");
    if (read.refused(respond)) return;
    auto failed = [&](int error) {
      respond.error("failed to open file at path: " + target.text + " with error: " + errno_text(error));
    };
    auto too_large = [&] {
      respond.error("file is too large: " + target.text + " is over " + std::to_string(*max_bytes) + " bytes");
    };
    Fd parent = open_folder(target.resolved.parent_path(), false);
    // Non-blocking, so a pipe in the folder cannot hold the window; it is then refused as no regular file.
    Fd file(parent ? ::openat(parent.get(), target.resolved.filename().c_str(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)
                   : -1);
    if (!file) return failed(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return failed(errno);
    if (S_ISDIR(info.st_mode)) return failed(EISDIR);
    if (!S_ISREG(info.st_mode)) return failed(EINVAL);
    if (max_bytes && static_cast<std::uint64_t>(info.st_size) > *max_bytes) return too_large();
    // One byte past the limit is enough to know the file is over it.
    const std::uint64_t cap = max_bytes && *max_bytes < UINT64_MAX ? *max_bytes + 1 : UINT64_MAX;
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < cap) {
      ssize_t n = ::read(file.get(), buffer, std::min<std::uint64_t>(sizeof buffer, cap - bytes.size()));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        respond.error("failed to read file at path: " + target.text);
        return;
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (max_bytes && bytes.size() > *max_bytes) return too_large();
    respond.value_of(nlohmann::json(decode_utf8_lossy(bytes)));
  }

  // The text arrives as its UTF-8 bytes (a list of numbers) or as a string. It goes to a new file beside
  // the target, which then replaces the target, so a failed write never leaves a half-written file.
  void write_text_file(const Payload& args, Responder& respond) {
    ArgumentReader read;
    const auto& object = read.object("write_text_file", args);
    auto scoped = scoped_path(read, "write_text_file", object, FsAccess::write, respond);
    if (!scoped) return;
    const Target& target = *scoped;
    std::string data = read_data(read, object);
    if (read.refused(respond)) return;
    auto failed = [&](const std::string& why) { respond.error("failed to write file " + target.text + ": " + why); };

    Fd folder = open_folder(target.resolved.parent_path(), false);
    if (!folder) return failed(errno_text(errno));
    const std::string name = target.resolved.filename().string();
    struct stat existing {};
    bool replaces = ::fstatat(folder.get(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (replaces && S_ISDIR(existing.st_mode)) return failed("it is a directory");

    std::string temp;
    Fd out;
    for (int attempt = 0; attempt < 100 && !out; ++attempt) {
      temp = name + ".korvanta-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
      out = Fd(::openat(folder.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
      if (!out && errno != EEXIST) break;
    }
    if (!out) return failed(errno_text(errno));
    int error = 0;
    for (std::size_t done = 0; done < data.size() && error == 0;) {
      ssize_t n = ::write(out.get(), data.data() + done, data.size() - done);
      if (n < 0 && errno != EINTR) error = errno;
      if (n > 0) done += static_cast<std::size_t>(n);
    }
    if (error == 0 && replaces && S_ISREG(existing.st_mode))
      ::fchmod(out.get(), existing.st_mode & 07777);  // a replaced file keeps its mode
    if (error == 0 && ::fsync(out.get()) != 0) error = errno;
    out = Fd();
    if (error == 0 && ::renameat(folder.get(), temp.c_str(), folder.get(), name.c_str()) != 0) error = errno;
    if (error != 0) {
      ::unlinkat(folder.get(), temp.c_str(), 0);
      return failed(errno_text(error));
    }
    respond.value("null");
  }

  FsScope* scope_ = nullptr;
};

}  // namespace

std::unique_ptr<Service> make_fs_service() {
  return std::make_unique<FsService>();
}

}  // namespace korvanta::shell
