// The updater's core: the update feed's manifest, the choice of this platform's installer, minisign
// signatures, and what a verified download is and how it replaces the program. Versions are read and
// ordered by common/version.h, the reader the configuration uses too.
//
// Nothing here opens a window or a connection: the requests go through a Fetch the caller hands in
// (http.h has the real one), so every rule of the check and the install tests without a server. All of it
// may run on any thread; nothing here keeps state between calls. A failure is a Status whose text names
// what went wrong; the front end shows its own message, so the text is for logs and tests.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "common/status.h"
#include "common/version.h"

namespace korvanta::updater {

// Where and how the installer of one platform is fetched and checked.
struct InstallerSource {
  std::string url;
  std::string signature;  // base64 of a minisign signature file
};

// The manifest as read, with the body's JSON kept in its own key order.
struct Manifest {
  Version version;
  std::optional<std::string> notes;
  std::optional<std::string> pub_date;  // RFC 3339, as given
  bool multi_platform = false;          // `platforms` was given (not null)
  std::vector<std::pair<std::string, InstallerSource>> platforms;
  std::optional<std::string> url;  // top level; required only without `platforms`
  std::optional<std::string> signature;
  nlohmann::ordered_json raw;
};

// How an answer body reads: a manifest, JSON that is no manifest, or no JSON at all (the check treats the
// last two differently).
struct ManifestRead {
  Result<Manifest> manifest;
  bool is_json = false;
};

// Reads an answer body: one JSON object (or an array of exactly six values: version, notes, pub_date,
// platforms, url, signature). A key given twice anywhere in it, a version that does not read after its
// leading "v"s are dropped (`name` serves in place of `version`), a pub_date that is no RFC 3339 date-time,
// a bad platform entry (also one for another platform) or, without `platforms`, a missing url or
// signature make it unreadable. Other keys are ignored. A body nested deeper than kMaxManifestDepth is
// unreadable too, and nothing of it below that depth is built, so whatever walks a manifest (copies, the
// answer written for the page) never recurses deeper.
ManifestRead read_manifest(std::string_view body);

// Containers within containers, the outermost counted as 1; a manifest needs 3.
inline constexpr int kMaxManifestDepth = 64;

// The installer for a platform: in the multi-platform form the entry of the first of `keys` present, in
// the single-platform form the top-level url and signature; nullopt when no key is present.
std::optional<InstallerSource> installer_for(const Manifest& manifest, std::span<const std::string> keys);

// This build's platform keys in lookup order: "linux-x86_64" on x86-64 Linux.
std::vector<std::string> platform_keys();

bool is_rfc3339_date_time(std::string_view text);
bool is_absolute_url(std::string_view text);

// The endpoint with its variables replaced ({{current_version}}, {{target}}, {{arch}}, {{bundle_type}},
// percent-encoded forms first).
std::string expand_endpoint(std::string_view url, std::string_view current_version);

// One GET and its answer. The transport fails only when no answer came at all.
struct HttpRequest {
  std::string url;
  std::string accept;
};
struct HttpResponse {
  long status = 0;
  std::string body;
};
using Fetch = std::function<Result<HttpResponse>(const HttpRequest&)>;

struct CheckSettings {
  std::vector<std::string> endpoints;  // tried in order
  Version current;
  std::vector<std::string> platform_keys;
};

// What a check offers: everything the front end is told, and where the installer is.
struct Update {
  std::string current_version;
  std::string version;  // without leading "v"
  std::optional<std::string> date;
  std::optional<std::string> body;
  nlohmann::ordered_json raw_json;
  InstallerSource installer;
};

// Asks the endpoints in order for the manifest: 204 means no update at once; another success status ends
// the search once its body reads as a manifest; a body that is no JSON fails the check. Then finds this
// platform's installer (a missing one fails, even when the version is not newer) and offers the update
// only when its version is greater than the running one. nullopt: no update.
Result<std::optional<Update>> check(const CheckSettings& settings, const Fetch& fetch);

// Verifies a minisign signature over `data`. `pubkey` and `signature` are the base64 of a minisign
// public-key file and signature file. Both signature kinds are accepted ("Ed" over the bytes, "ED" over
// their BLAKE2b-512 hash); the trusted comment must verify with the global signature. Returns why it
// does not verify.
Status verify_signature(std::string_view pubkey, std::string_view signature, std::span<const std::uint8_t> data);

enum class FileKind { elf, zip, windows_program, windows_installer, other };

// What a download is, by its first bytes.
FileKind recognise(std::span<const std::uint8_t> bytes);

// The program in a download: the download itself when it is an ELF executable, or the first entry of a
// ZIP archive whose bytes start with the ELF magic. Windows installers (MZ, MSI) and anything else are
// refused with a text that says what was found.
Result<std::vector<std::uint8_t>> program_from_download(std::span<const std::uint8_t> bytes);

// Replaces the file `program` with `bytes`: writes a new file beside it, makes it executable and renames
// it over `program` in one step. On any failure `program` is as it was and the new file is gone.
Status replace_program(const std::filesystem::path& program, std::span<const std::uint8_t> bytes);

// Fetches the update's installer, verifies it with `pubkey`, takes the program out of it and replaces
// `program` with it. Nothing is written unless the signature verifies and the download holds a program.
Status download_and_install(const Update& update, std::string_view pubkey, const std::filesystem::path& program,
                            const Fetch& fetch);

}  // namespace korvanta::updater
