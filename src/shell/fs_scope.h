// The folders and files the file-system service may touch: the application's own folders and what the
// user picked in a dialog. Paths are compared after resolving "..", "." and symbolic links, so a link or a
// climb out of an admitted folder does not stay inside it.
#pragma once

#include <filesystem>
#include <vector>

namespace korvanta::shell {

class FsScope {
 public:
  // Admits `path` (absolute); with `recursive`, everything below it as well.
  void allow(const std::filesystem::path& path, bool recursive);

  // True when `path` is absolute and, once resolved, is an admitted path or lies below a recursively
  // admitted folder.
  bool permits(const std::filesystem::path& path) const;

 private:
  struct Entry {
    std::filesystem::path path;  // resolved
    bool recursive;
  };
  std::vector<Entry> entries_;
};

// The resolved form used for comparisons: symbolic links of the existing part followed, "." and ".."
// removed, no trailing separator. Empty when `path` is not absolute or cannot be resolved.
std::filesystem::path resolve_for_scope(const std::filesystem::path& path);

}  // namespace korvanta::shell
