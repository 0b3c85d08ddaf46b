/*
 * Serves the embedded page files by request path. prefetch() starts a worker that decompresses
 * every file in a copy of the table into a map. The first take() after that waits for the map,
 * then hands each prefetched entry out once. Any file not in the map is decompressed on the spot.
 */
#include "app_assets.h"

#include "navigation.h"

#include <system_error>

namespace korvanta::shell {

std::string asset_path(std::string_view raw_path, std::string_view page) {
  std::string path = percent_decode(raw_path).value_or("");
  // For example, page "index.html" turns both "" and "/" into "/index.html".
  if (path.empty() || path == "/") path = "/" + std::string(page);
  return path;
}

void AppAssets::prefetch() {
  try {
    // With launch::async, std::async throws system_error when no thread can be started, and that
    // is caught below.
    pending_ = std::async(std::launch::async, [files = files_] {
      Prefetched out;
      for (const context::EmbeddedFile& f : files.all())
        if (auto bytes = context::brotli_decompress(f.brotli)) out.emplace(std::string(f.path), std::move(*bytes));
      return out;
    });
  } catch (const std::system_error&) {
    // No thread to spare: every file is decompressed when it is requested.
  }
}

std::optional<Asset> AppAssets::take(const std::string& origin, const std::string& app_origin,
                                     const std::string& path) {
  // Requests from any other origin are refused before any decompression.
  const context::EmbeddedFile* file = origin == app_origin ? files_.find(path) : nullptr;
  if (!file) return std::nullopt;
  // This blocks until the worker is done; get() leaves the future invalid, so later calls skip
  // this.
  if (pending_.valid()) prefetched_ = pending_.get();
  std::optional<std::vector<std::uint8_t>> bytes;
  if (auto it = prefetched_.find(path); it != prefetched_.end()) {
    bytes = std::move(it->second);
    // Erasing the entry is what makes a prefetched result go out only once.
    prefetched_.erase(it);
  } else {
    bytes = context::brotli_decompress(file->brotli);
  }
  if (!bytes) return std::nullopt;
  return Asset{std::move(*bytes), std::string(context::content_type_for(path))};
}

}  // namespace korvanta::shell
