// minisign signatures, verified with libsodium's Ed25519 and BLAKE2b.
//
// A public-key file is an "untrusted comment:" line and the base64 of "Ed", the 8-byte key id and the
// 32-byte key. A signature file has four lines: the untrusted comment, the base64 of the algorithm ("Ed":
// over the bytes, "ED": over their BLAKE2b-512 hash), the key id and the 64-byte signature, then the
// "trusted comment:" line and the base64 of the global signature over the signature and that comment.
#include <sodium.h>

#include <array>
#include <cstring>

#include "updater.h"

namespace korvanta::updater {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";

// Standard base64 with padding, nothing else allowed.
std::optional<std::string> base64_decode(std::string_view text) {
  std::string out(text.size() / 4 * 3 + 3, '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                        &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return std::nullopt;
  out.resize(length);
  return out;
}

bool is_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
    if (extra == 4 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
    std::uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k <= extra; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr std::uint32_t lowest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < lowest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// The lines of a text file; a final newline ends the last line, "\r\n" counts as one.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return lines;
}

// The text of a base64-encoded minisign file.
Result<std::string> decode_file(std::string_view base64, const char* what) {
  auto text = base64_decode(base64);
  if (!text) return Status::corruption(std::string("the ") + what + " is not base64");
  if (!is_utf8(*text)) return Status::corruption(std::string("the ") + what + " is not UTF-8 text");
  return std::move(*text);
}

struct PublicKey {
  std::array<unsigned char, 8> id;
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key;
};

Result<PublicKey> read_public_key(std::string_view base64) {
  auto text = decode_file(base64, "public key");
  if (!text.ok()) return text.status();
  auto lines = lines_of(text.value());
  if (lines.size() != 2 || lines[0].substr(0, kUntrusted.size()) != kUntrusted)
    return Status::corruption("the public key is no minisign public-key file");
  auto raw = base64_decode(lines[1]);
  if (!raw || raw->size() != 2 + 8 + crypto_sign_PUBLICKEYBYTES || raw->compare(0, 2, "Ed") != 0)
    return Status::corruption("the public key is no minisign Ed25519 key");
  PublicKey k;
  std::memcpy(k.id.data(), raw->data() + 2, 8);
  std::memcpy(k.key.data(), raw->data() + 10, k.key.size());
  return k;
}

struct Signature {
  bool prehashed = false;
  std::array<unsigned char, 8> key_id;
  std::array<unsigned char, crypto_sign_BYTES> signature;
  std::string trusted_comment;
  std::array<unsigned char, crypto_sign_BYTES> global_signature;
};

Result<Signature> read_signature(std::string_view base64) {
  auto text = decode_file(base64, "signature");
  if (!text.ok()) return text.status();
  auto lines = lines_of(text.value());
  if (lines.size() != 4 || lines[0].substr(0, kUntrusted.size()) != kUntrusted ||
      lines[2].substr(0, kTrusted.size()) != kTrusted)
    return Status::corruption("the signature is no minisign signature file");
  auto raw = base64_decode(lines[1]);
  auto global = base64_decode(lines[3]);
  if (!raw || raw->size() != 2 + 8 + crypto_sign_BYTES || !global || global->size() != crypto_sign_BYTES)
    return Status::corruption("the signature is no minisign signature");
  Signature s;
  if (raw->compare(0, 2, "ED") == 0)
    s.prehashed = true;
  else if (raw->compare(0, 2, "Ed") != 0)
    return Status::corruption("the signature's algorithm is unknown");
  std::memcpy(s.key_id.data(), raw->data() + 2, 8);
  std::memcpy(s.signature.data(), raw->data() + 10, s.signature.size());
  s.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
  std::memcpy(s.global_signature.data(), global->data(), s.global_signature.size());
  return s;
}

}  // namespace

Status verify_signature(std::string_view pubkey, std::string_view signature, std::span<const std::uint8_t> data) {
  if (sodium_init() < 0) return Status::internal("the cryptography library cannot start");
  auto key = read_public_key(pubkey);
  if (!key.ok()) return key.status();
  auto sig = read_signature(signature);
  if (!sig.ok()) return sig.status();
  const PublicKey& k = key.value();
  const Signature& s = sig.value();
  if (s.key_id != k.id) return Status::corruption("the signature was made with another key");

  bool good;
  if (s.prehashed) {
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash;
    crypto_generichash(hash.data(), hash.size(), data.data(), data.size(), nullptr, 0);
    good = crypto_sign_verify_detached(s.signature.data(), hash.data(), hash.size(), k.key.data()) == 0;
  } else {
    good = crypto_sign_verify_detached(s.signature.data(), data.data(), data.size(), k.key.data()) == 0;
  }
  if (!good) return Status::corruption("the signature does not match the file");

  std::string signed_comment(reinterpret_cast<const char*>(s.signature.data()), s.signature.size());
  signed_comment += s.trusted_comment;
  if (crypto_sign_verify_detached(s.global_signature.data(),
                                  reinterpret_cast<const unsigned char*>(signed_comment.data()), signed_comment.size(),
                                  k.key.data()) != 0)
    return Status::corruption("the trusted comment does not match its signature");
  return Status();
}

}  // namespace korvanta::updater
