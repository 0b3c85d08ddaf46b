#include "fs_scope.h"

#include <algorithm>
#include <system_error>

namespace korvanta::shell {

std::filesystem::path resolve_for_scope(const std::filesystem::path& path) {
  if (path.empty() || !path.is_absolute()) return {};
  std::error_code ec;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(path.lexically_normal(), ec);
  if (ec) return {};
  resolved = resolved.lexically_normal();
  if (resolved.has_filename() == false && resolved != resolved.root_path()) resolved = resolved.parent_path();
  return resolved;
}

void FsScope::allow(const std::filesystem::path& path, bool recursive) {
  std::filesystem::path resolved = resolve_for_scope(path);
  if (!resolved.empty()) entries_.push_back({std::move(resolved), recursive});
}

bool FsScope::permits(const std::filesystem::path& path) const {
  std::filesystem::path resolved = resolve_for_scope(path);
  if (resolved.empty()) return false;
  for (const Entry& entry : entries_) {
    if (resolved == entry.path) return true;
    if (!entry.recursive) continue;
    auto [end, _] = std::mismatch(entry.path.begin(), entry.path.end(), resolved.begin(), resolved.end());
    if (end == entry.path.end()) return true;
  }
  return false;
}

}  // namespace korvanta::shell
