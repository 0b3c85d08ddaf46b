#include "fs_scope.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace korvanta::shell {
namespace {

// realpath(3): follows every link (and the kernel's magic links under /proc) the way open(2) would.
std::optional<std::filesystem::path> real_path(const std::filesystem::path& path) {
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;
  return std::filesystem::path(resolved.get());
}

}  // namespace

std::filesystem::path resolve_for_scope(std::string_view text) {
  // A NUL would cut the text where the C library opens it, after the whole text was checked.
  if (text.empty() || text.front() != '/' || text.find('\0') != std::string_view::npos) return {};
  std::filesystem::path resolved = "/";
  bool exists = true;
  for (const std::filesystem::path& part : std::filesystem::path(text).relative_path()) {
    if (part.empty() || part == ".") continue;
    if (!exists) {
      if (part == "..") return {};  // the kernel would fail here; never guess which folder is meant
      resolved /= part;
      continue;
    }
    std::filesystem::path next = resolved / part;
    if (auto real = real_path(next)) {
      resolved = std::move(*real);
      continue;
    }
    struct stat info {};
    // Only a name that is not there at all may follow as a name still to create; a dangling link, a
    // file used as a folder or a loop is refused.
    if (errno != ENOENT || ::lstat(next.c_str(), &info) == 0 || part == "..") return {};
    exists = false;
    resolved = std::move(next);
  }
  return resolved;
}

bool is_within(const std::filesystem::path& path, const std::filesystem::path& base) {
  auto [end, _] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
  return end == base.end();
}

void FsScope::allow(const std::filesystem::path& path, bool recursive) {
  std::filesystem::path resolved = resolve_for_scope(path.native());
  if (!resolved.empty()) entries_.push_back({std::move(resolved), recursive});
}

void FsScope::protect(const std::filesystem::path& db_file) {
  std::filesystem::path folder = resolve_for_scope(db_file.parent_path().native());
  if (folder.empty()) return;
  std::vector<std::filesystem::path> files = {folder / db_file.filename()};
  // Should the file itself be a link, SQLite writes its journal beside the target.
  std::filesystem::path target = resolve_for_scope(db_file.native());
  if (!target.empty() && target != files.front()) files.push_back(target);
  for (const std::filesystem::path& file : files)
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) protected_.push_back(file.string() + suffix);
}

std::optional<std::filesystem::path> FsScope::admit(std::string_view path, FsAccess access) const {
  std::filesystem::path resolved = resolve_for_scope(path);
  if (resolved.empty()) return std::nullopt;
  if (access == FsAccess::write)
    for (const std::filesystem::path& p : protected_)
      if (is_within(resolved, p)) return std::nullopt;
  for (const Entry& entry : entries_) {
    if (resolved == entry.path || (entry.recursive && is_within(resolved, entry.path))) return resolved;
  }
  return std::nullopt;
}

}  // namespace korvanta::shell
