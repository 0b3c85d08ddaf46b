// The folders and files the file-system service may touch: the application's own folders and what the
// user picked in a dialog. A path is judged as the kernel will resolve it (links of its existing part
// followed, ".." taken after them), and the service then opens that resolved path and nothing else, so a
// link or a climb out of an admitted folder does not stay inside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace korvanta::shell {

enum class FsAccess { read, write };  // write: write, replace or create

class FsScope {
 public:
  // Admits `path` (absolute) as it resolves now; with `recursive`, everything below it as well. A picked
  // link thereby admits its target.
  void allow(const std::filesystem::path& path, bool recursive);

  // The store's own database file: neither it nor the names SQLite keeps beside it ("-journal", "-wal",
  // "-shm") may be written or created, nor anything below such a name.
  void protect(const std::filesystem::path& db_file);

  // The resolved path to operate on when `path` is admitted for `access`; nullopt when it is not.
  std::optional<std::filesystem::path> admit(std::string_view path, FsAccess access) const;

  bool permits(const std::filesystem::path& path) const { return admit(path.native(), FsAccess::read).has_value(); }

 private:
  struct Entry {
    std::filesystem::path path;  // resolved
    bool recursive;
  };
  std::vector<Entry> entries_;
  std::vector<std::filesystem::path> protected_;  // resolved
};

// `path` as the kernel resolves it: the real path of its longest existing part (links followed, ".."
// applied after them), then the names that do not exist yet. Empty when the path is not absolute, holds a
// NUL, runs through something that is not a folder, ends in or runs through a dangling link, or climbs
// with ".." out of a folder that does not exist.
std::filesystem::path resolve_for_scope(std::string_view path);

// True when `path` is `base` or lies below it (whole components; both resolved).
bool is_within(const std::filesystem::path& path, const std::filesystem::path& base);

}  // namespace korvanta::shell
