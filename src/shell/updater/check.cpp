// The update check and the install, over whatever Fetch the caller hands in.
#include "updater.h"

namespace korvanta::updater {

// Endpoints are tried in order until one yields a readable manifest. A fetch failure, or a JSON
// manifest with bad fields, is remembered and the next endpoint is tried. A 204 answer, an answer
// that is not JSON at all, or an endpoint that is no URL ends the check at once.
Result<std::optional<Update>> check(const CheckSettings& settings, const Fetch& fetch) {
  std::optional<Manifest> manifest;
  std::optional<Status> remembered;
  for (const std::string& endpoint : settings.endpoints) {
    std::string url = expand_endpoint(endpoint, settings.current.text());
    if (!is_absolute_url(url)) return Status::invalid_argument("the endpoint is no URL: " + url);
    auto answer = fetch({url, "application/json"});
    if (!answer.ok()) {
      remembered = Status::unavailable(url + ": " + answer.status().message());
      continue;
    }
    const HttpResponse& response = answer.value();
    if (response.status == 204) return std::optional<Update>();
    // Other non-2xx statuses move on without replacing an earlier remembered failure; if every
    // endpoint answers like this and none failed otherwise, the result is the "no endpoint
    // answered" error below.
    if (response.status < 200 || response.status > 299) continue;
    ManifestRead read = read_manifest(response.body);
    if (!read.is_json) return Status::corruption(url + ": " + read.manifest.status().message());
    if (!read.manifest.ok()) {
      remembered = Status::corruption(url + ": " + read.manifest.status().message());
      continue;
    }
    manifest = std::move(read.manifest).value();
    // A success clears failures remembered from earlier endpoints, so reaching the end with one
    // still set means no manifest was read and that last failure is the reason returned.
    remembered.reset();
    break;
  }
  if (remembered) return *std::move(remembered);
  if (!manifest) return Status::unavailable("no endpoint answered with a manifest");

  // The installer is looked for before the versions are compared: a manifest without this platform
  // fails the check even when it offers nothing newer.
  auto installer = installer_for(*manifest, settings.platform_keys);
  if (!installer) {
    std::string keys;
    for (const std::string& k : settings.platform_keys) keys += (keys.empty() ? "" : ", ") + k;
    return Status::not_found("the manifest has no installer for this platform (" + keys + ")");
  }
  // An equal or older version means no update, not an error.
  if (compare(manifest->version, settings.current) != std::strong_ordering::greater) return std::optional<Update>();
  Update update;
  update.current_version = settings.current.text();
  update.version = manifest->version.text();
  update.date = manifest->pub_date;
  update.body = manifest->notes;
  update.raw_json = std::move(manifest->raw);
  update.installer = std::move(*installer);
  return std::optional<Update>(std::move(update));
}

Status download_and_install(const Update& update, std::string_view pubkey, const std::filesystem::path& program,
                            const Fetch& fetch) {
  auto answer = fetch({update.installer.url, "application/octet-stream"});
  if (!answer.ok()) return Status::unavailable(update.installer.url + ": " + answer.status().message());
  const HttpResponse& response = answer.value();
  if (response.status < 200 || response.status > 299)
    return Status::unavailable(update.installer.url + ": the server answered " + std::to_string(response.status));
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(response.body.data()),
                                      response.body.size());
  // The signature is checked over the downloaded bytes as they came, before any archive is
  // unpacked, so nothing from an unverified download reaches program_from_download or the
  // program's file.
  if (Status refused = verify_signature(pubkey, update.installer.signature, bytes); !refused.ok()) return refused;
  auto program_bytes = program_from_download(bytes);
  if (!program_bytes.ok()) return program_bytes.status();
  return replace_program(program, program_bytes.value());
}

}  // namespace korvanta::updater
