// The page's files under the app's scheme: which embedded file a request names, and its bytes. The files
// are decompressed on a worker while GTK starts and the web process launches, so the first load does not
// wait for Brotli on the main thread.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application_context.h"

namespace korvanta::shell {

// The path a request names: its escapes decoded (a broken escape or an escaped NUL names nothing), the
// window's page for "" and "/".
std::string asset_path(std::string_view raw_path, std::string_view page);

struct Asset {
  std::vector<std::uint8_t> bytes;
  std::string content_type;
};

class AppAssets {
 public:
  explicit AppAssets(const context::EmbeddedFiles& files) : files_(files) {}

  // Starts decompressing every file on a worker; without a thread to spare, files are decompressed when
  // requested.
  void prefetch();

  // The file at `path` for a request from `origin`; nullopt when the origin is not the app's own or the
  // table has no such (intact) file. Each prefetched result is handed out once; a later request for the
  // same file decompresses again.
  std::optional<Asset> take(const std::string& origin, const std::string& app_origin, const std::string& path);

 private:
  using Prefetched = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;
  const context::EmbeddedFiles& files_;
  std::future<Prefetched> pending_;
  Prefetched prefetched_;
};

}  // namespace korvanta::shell
