// Reading the update feed's manifest, choosing this platform's installer, and the endpoint's variables.
#include <algorithm>
#include <cctype>
#include <set>

#include "updater.h"

namespace korvanta::updater {
namespace {

using Json = nlohmann::ordered_json;

Status unreadable(const std::string& why) {
  return Status::corruption("the manifest does not read: " + why);
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Reads `count` digits at `pos` as a number; -1 when they are not all digits.
int digits(std::string_view s, std::size_t pos, std::size_t count) {
  // The bound test keeps reads inside `s`; e.g. for "12ab", digits(s, 0, 2) is 12 and digits(s, 1,
  // 2) is -1.
  if (pos + count > s.size()) return -1;
  int n = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!is_digit(s[i])) return -1;
    n = n * 10 + (s[i] - '0');
  }
  return n;
}

Result<std::optional<std::string>> optional_text(const Json& value, const char* key) {
  // Null stands for an absent field here, so a missing text is no error.
  if (value.is_null()) return std::optional<std::string>();
  if (!value.is_string()) return unreadable(std::string("`") + key + "` is not a text");
  return std::optional<std::string>(value.get<std::string>());
}

Result<std::string> url_value(const Json& value, const std::string& where) {
  if (!value.is_string()) return unreadable(where + " is not a text");
  std::string url = value.get<std::string>();
  if (!is_absolute_url(url)) return unreadable(where + " is not an absolute URL: " + url);
  return url;
}

// Both keys must be present, `signature` must be a text and `url` an absolute URL; the first rule
// that fails is reported, with the platform key in the message.
Result<InstallerSource> read_platform(const std::string& key, const Json& entry) {
  std::string where = "platform \"" + key + "\"";
  if (!entry.is_object()) return unreadable(where + " is not an object");
  auto url = entry.find("url");
  auto signature = entry.find("signature");
  if (url == entry.end()) return unreadable(where + " has no `url`");
  if (signature == entry.end()) return unreadable(where + " has no `signature`");
  if (!signature->is_string()) return unreadable(where + ": `signature` is not a text");
  auto read_url = url_value(*url, where + ": `url`");
  if (!read_url.ok()) return read_url.status();
  return InstallerSource{std::move(read_url).value(), signature->get<std::string>()};
}

// The six fields by name; null stands for an absent one.
struct Fields {
  Json version, notes, pub_date, platforms, url, signature;
};

Result<Fields> fields_of(const Json& body) {
  Fields f;
  // The array form is positional: version, notes, pub_date, platforms, url and signature, in that
  // order.
  if (body.is_array()) {
    if (body.size() != 6)
      return unreadable("an array manifest holds " + std::to_string(body.size()) + " values, not 6");
    f = {body[0], body[1], body[2], body[3], body[4], body[5]};
    if (f.version.is_null()) return unreadable("`version` is missing");
    return f;
  }
  if (!body.is_object()) return unreadable("the manifest is neither an object nor an array");
  // An absent key gives a null value, so absent fields and fields given as JSON null read the same
  // later on.
  auto take = [&](const char* key) { return body.contains(key) ? body.at(key) : Json(); };
  // `name` stands in for `version`; giving both is refused rather than choosing one.
  if (body.contains("version") && body.contains("name"))
    return unreadable("duplicate field `version` (also given as `name`)");
  if (!body.contains("version") && !body.contains("name")) return unreadable("`version` is missing");
  f.version = body.contains("version") ? body.at("version") : body.at("name");
  f.notes = take("notes");
  f.pub_date = take("pub_date");
  f.platforms = take("platforms");
  f.url = take("url");
  f.signature = take("signature");
  return f;
}

// The texts beside the version: notes, pub_date, url and signature.
Status read_texts(const Fields& f, Manifest& m) {
  // The fields are checked in this order, and the first bad one is the one reported.
  auto notes = optional_text(f.notes, "notes");
  if (!notes.ok()) return notes.status();
  m.notes = std::move(notes).value();
  auto pub_date = optional_text(f.pub_date, "pub_date");
  if (!pub_date.ok()) return pub_date.status();
  m.pub_date = std::move(pub_date).value();
  if (m.pub_date && !is_rfc3339_date_time(*m.pub_date))
    return unreadable("`pub_date` is no RFC 3339 date-time: " + *m.pub_date);
  if (!f.url.is_null()) {
    auto url = url_value(f.url, "`url`");
    if (!url.ok()) return url.status();
    m.url = std::move(url).value();
  }
  auto signature = optional_text(f.signature, "signature");
  if (!signature.ok()) return signature.status();
  m.signature = std::move(signature).value();
  return Status();
}

Result<Manifest> read_fields(const Json& body) {
  auto fields = fields_of(body);
  if (!fields.ok()) return fields.status();
  const Fields& f = fields.value();
  Manifest m;
  if (!f.version.is_string()) return unreadable("`version` is not a text");
  std::string version = f.version.get<std::string>();
  std::string_view trimmed = version;
  // Every leading 'v' is dropped, not just one: "v1.2.0" and "vv1.2.0" both give "1.2.0", and a
  // version made only of v's becomes empty and fails to parse; the error message shows the text as
  // given.
  trimmed.remove_prefix(std::min(trimmed.find_first_not_of('v'), trimmed.size()));
  auto parsed = parse_version(trimmed);
  if (!parsed) return unreadable("`version` is no semantic version: " + version);
  m.version = std::move(*parsed);

  if (Status texts = read_texts(f, m); !texts.ok()) return texts;

  if (!f.platforms.is_null()) {
    if (!f.platforms.is_object()) return unreadable("`platforms` is not an object");
    // An empty `platforms` object still makes the manifest multi-platform, and then installer_for
    // finds no installer for any key.
    m.multi_platform = true;
    for (const auto& [key, entry] : f.platforms.items()) {
      auto source = read_platform(key, entry);
      if (!source.ok()) return source.status();
      // Entries keep the document's order, which the ordered Json type preserves; duplicate keys
      // never get here, because read_manifest refuses them.
      m.platforms.emplace_back(key, std::move(source).value());
    }
  } else {
    // installer_for relies on these two checks when it reads url and signature of a manifest
    // without platforms.
    if (!m.url) return unreadable("without `platforms` the manifest needs `url`");
    if (!m.signature) return unreadable("without `platforms` the manifest needs `signature`");
  }
  return m;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // expanded again and the loop ends.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

const char* architecture() {
#if defined(__x86_64__)
  return "x86_64";
#elif defined(__aarch64__)
  return "aarch64";
#elif defined(__i386__)
  return "i686";
#elif defined(__arm__)
  return "armv7";
#elif defined(__riscv) && __riscv_xlen == 64
  return "riscv64";
#else
#error "no update platform key for this architecture"
#endif
}

}  // namespace

bool is_rfc3339_date_time(std::string_view s) {
  // YYYY-MM-DDTHH:MM:SS[.frac](Z|+HH:MM|-HH:MM)
  int year = digits(s, 0, 4), month = digits(s, 5, 2), day = digits(s, 8, 2);
  int hour = digits(s, 11, 2), minute = digits(s, 14, 2), second = digits(s, 17, 2);
  // digits gives -1 when the text is too short, so once all six values pass the text has at least
  // 19 characters and the fixed indexes on the next line are in range; a second of 60 is let
  // through.
  if (year < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 60)
    return false;
  if (s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != 't') || s[13] != ':' || s[16] != ':') return false;
  static constexpr int month_days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // February has 29 in the table; the leap rule then refuses the 29th in other years, e.g. a year
  // divisible by 100 but not by 400.
  if (day > month_days[month - 1] || (month == 2 && day == 29 && !leap)) return false;
  std::size_t i = 19;
  // A fraction needs at least one digit after the point.
  if (i < s.size() && s[i] == '.') {
    std::size_t start = ++i;
    while (i < s.size() && is_digit(s[i])) ++i;
    if (i == start) return false;
  }
  // A zone letter must be the last character.
  if (i < s.size() && (s[i] == 'Z' || s[i] == 'z')) return i + 1 == s.size();
  if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
  // E.g. "+05:30" starting at i needs i + 6 to be the length; the digit checks fail first on a
  // short text, so s[i + 3] is read only when it exists.
  int offset_hour = digits(s, i + 1, 2), offset_minute = digits(s, i + 4, 2);
  return offset_hour >= 0 && offset_hour <= 23 && offset_minute >= 0 && offset_minute <= 59 && s[i + 3] == ':' &&
         i + 6 == s.size();
}

bool is_absolute_url(std::string_view s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (unsigned char c : s)
    if (c <= 0x20 || c == 0x7F) return false;
  std::size_t colon = s.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(s.substr(0, colon));
  for (char& c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  static const std::set<std::string, std::less<>> needs_host = {"http", "https", "ws", "wss", "ftp"};
  // Schemes without a host need something after the colon, except "file", which passes even as
  // "file:" alone.
  if (!needs_host.count(scheme)) return colon + 1 < s.size() || scheme == "file";
  std::string_view rest = s.substr(colon + 1);
  if (rest.substr(0, 2) != "//") return false;
  std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  authority.remove_prefix(authority.find('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
  std::string_view host = authority, port;
  if (!authority.empty() && authority[0] == '[') {
    std::size_t close = authority.find(']');
    // Brackets with nothing inside, "[]", are refused.
    if (close == std::string_view::npos || close == 1) return false;
    host = authority.substr(0, close + 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty() && after[0] != ':') return false;
    port = after.empty() ? after : after.substr(1);
  } else if (std::size_t c = authority.rfind(':'); c != std::string_view::npos) {
    host = authority.substr(0, c);
    port = authority.substr(c + 1);
  }
  if (host.empty()) return false;
  if (!port.empty()) {
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), is_digit)) return false;
    if (std::stoul(std::string(port)) > 65535) return false;
  }
  return true;
}

ManifestRead read_manifest(std::string_view body) {
  // The parser keeps the last of two equal keys; the callback sees each key and notices a second one.
  // `depth` counts the containers around the event; a container opened below the limit is dropped
  // unbuilt, and with it everything inside.
  std::vector<std::set<std::string>> open_objects;
  std::optional<std::string> duplicate;
  bool too_deep = false;
  // Returning false drops the value just parsed; once the limit is hit, every later container is
  // dropped too.
  auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
    bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxManifestDepth) too_deep = true;
    if (too_deep) return !opens;
    if (event == Json::parse_event_t::object_start) {
      open_objects.emplace_back();
    } else if (event == Json::parse_event_t::object_end) {
      if (!open_objects.empty()) open_objects.pop_back();
    } else if (event == Json::parse_event_t::key && !open_objects.empty()) {
      // Each open object has its own set of keys, so the same key in sibling or nested objects is
      // no duplicate; only the first duplicate found is reported.
      if (!open_objects.back().insert(parsed.get<std::string>()).second && !duplicate)
        duplicate = parsed.get<std::string>();
    }
    return true;
  };
  // With exceptions off, a syntax error yields a discarded value instead of throwing.
  Json json = Json::parse(body.begin(), body.end(), watch, false);
  // Only here is is_json false, which makes check stop instead of trying the next endpoint.
  if (json.is_discarded()) return {Status::corruption("the answer is not JSON"), false};
  // Depth is reported before duplicates, and both before any field is read.
  if (too_deep) return {unreadable("it is nested deeper than " + std::to_string(kMaxManifestDepth) + " levels"), true};
  if (duplicate) return {unreadable("duplicate field `" + *duplicate + "`"), true};
  auto manifest = read_fields(json);
  // The parsed document is kept as `raw` only for a manifest that read.
  if (manifest.ok()) manifest->raw = std::move(json);
  return {std::move(manifest), true};
}

std::optional<InstallerSource> installer_for(const Manifest& manifest, std::span<const std::string> keys) {
  if (!manifest.multi_platform) return InstallerSource{*manifest.url, *manifest.signature};
  // The caller's keys are the order of preference: the first key with an entry wins, whatever
  // order the manifest lists them in.
  for (const std::string& key : keys)
    for (const auto& [name, source] : manifest.platforms)
      if (name == key) return source;
  return std::nullopt;
}

std::vector<std::string> platform_keys() {
  // A single key, e.g. "linux-x86_64" on x86-64.
  return {std::string("linux-") + architecture()};
}

std::string expand_endpoint(std::string_view url, std::string_view current_version) {
  std::string version;
  for (unsigned char c : current_version) {
    // Control characters and '+' are percent-encoded; e.g. "1.2.0+b1" becomes "1.2.0%2Bb1".
    if (c < 0x20 || c == 0x7F || c == '+') {
      static constexpr char hex[] = "0123456789ABCDEF";
      version += '%';
      version += hex[c >> 4];
      version += hex[c & 15];
    } else {
      version += static_cast<char>(c);
    }
  }
  const std::pair<const char*, std::string> variables[] = {
      {"current_version", version}, {"target", "linux"}, {"arch", architecture()}, {"bundle_type", "unknown"}};
  std::string out(url);
  for (const auto& [name, value] : variables) out = replace_all(out, "%7B%7B" + std::string(name) + "%7D%7D", value);
  for (const auto& [name, value] : variables) out = replace_all(out, "{{" + std::string(name) + "}}", value);
  return out;
}

}  // namespace korvanta::updater
