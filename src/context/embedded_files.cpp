/*
 * Holds the table of front-end files, decompresses their Brotli bytes and picks a content type
 * from a path's extension. The constructor sorts the table by path so that find can binary-search
 * it.
 */
#include <algorithm>

#include <brotli/decode.h>

#include "application_context.h"

namespace korvanta::context {

EmbeddedFiles::EmbeddedFiles(std::vector<EmbeddedFile> files) : files_(std::move(files)) {
  std::sort(files_.begin(), files_.end(), [](const EmbeddedFile& a, const EmbeddedFile& b) { return a.path < b.path; });
}

// lower_bound lands on the first path that is not below the one asked for, and it counts as a hit
// only when equal; with repeated paths, the first one is returned.
const EmbeddedFile* EmbeddedFiles::find(std::string_view path) const {
  auto it = std::lower_bound(files_.begin(), files_.end(), path,
                             [](const EmbeddedFile& f, std::string_view p) { return f.path < p; });
  if (it == files_.end() || it->path != path) return nullptr;
  return &*it;
}

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> compressed) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!state) return std::nullopt;
  std::vector<std::uint8_t> out;
  std::size_t available_in = compressed.size();
  const std::uint8_t* next_in = compressed.data();
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  std::uint8_t buffer[64 * 1024];
  // Decodes through a 64 KiB buffer and appends each chunk until the decoder asks for anything
  // other than more output space. Truncated or empty input ends as NEEDS_MORE_INPUT and yields
  // nullopt, and so do bytes left over after the stream's end.
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    std::size_t available_out = sizeof buffer;
    std::uint8_t* next_out = buffer;
    result = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out, nullptr);
    out.insert(out.end(), buffer, next_out);
  }
  BrotliDecoderDestroyInstance(state);
  if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0) return std::nullopt;
  return out;
}

std::string_view content_type_for(std::string_view path) {
  struct Kind {
    std::string_view extension;
    std::string_view type;
  };
  static constexpr Kind kinds[] = {
      {".html", "text/html"},        {".js", "text/javascript"}, {".mjs", "text/javascript"}, {".css", "text/css"},
      {".json", "application/json"}, {".svg", "image/svg+xml"},  {".png", "image/png"},       {".ico", "image/x-icon"},
      {".webp", "image/webp"},       {".woff2", "font/woff2"},   {".woff", "font/woff"},      {".txt", "text/plain"},
      {".wasm", "application/wasm"},
  };
  auto slash = path.rfind('/');
  auto dot = path.rfind('.');
  // A dot before the last '/' belongs to a folder, so "/v1.2/readme" has no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return "application/octet-stream";
  std::string ext(path.substr(dot));
  // Extensions match regardless of case: "/LOGO.PNG" gets image/png.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const Kind& k : kinds)
    if (k.extension == ext) return k.type;
  return "application/octet-stream";
}

}  // namespace korvanta::context
