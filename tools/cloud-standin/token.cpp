/*
 * Builds and checks compact HMAC-SHA-256 signed tokens and makes random identifiers, all with
 * libsodium. sign_token joins the base64url header and JSON claims with a dot and appends the
 * base64url MAC of that joined text. verify_token splits on exactly two dots and compares the MAC
 * in constant time before it parses anything. It then requires an HS256 header and an integer
 * "exp" later than `now`. random_token and random_uuid draw their bytes from libsodium's
 * generator.
 */
#include "token.h"

#include <sodium.h>

#include <array>

namespace korvanta::standin {

std::string base64url_encode(std::string_view bytes) {
  // The encoded-length macro counts a trailing NUL, so the buffer is one longer than the text;
  // resizing to the C-string length drops it, e.g. 3 bytes become 4 characters.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_URLSAFE_NO_PADDING);
  out.resize(std::char_traits<char>::length(out.c_str()));
  return out;
}

std::optional<std::string> base64url_decode(std::string_view text) {
  // Decoding never yields more bytes than input characters, so this buffer always suffices; a
  // character outside the URL-safe alphabet makes the call fail.
  std::string out(text.size(), '\0');
  size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                        &length, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

static std::string mac(std::string_view signed_part, std::string_view secret) {
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> tag{};
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(signed_part.data()), signed_part.size());
  crypto_auth_hmacsha256_final(&state, tag.data());
  return std::string(reinterpret_cast<const char*>(tag.data()), tag.size());
}

std::string sign_token(const nlohmann::json& claims, std::string_view secret) {
  const std::string head = base64url_encode(R"({"alg":"HS256","typ":"JWT"})");
  const std::string body = base64url_encode(claims.dump());
  const std::string signed_part = head + "." + body;
  return signed_part + "." + base64url_encode(mac(signed_part, secret));
}

std::optional<nlohmann::json> verify_token(std::string_view token, std::string_view secret, std::int64_t now) {
  const size_t first = token.find('.');
  const size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
  // Exactly two dots are required: fewer, or a third, returns nothing.
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) return std::nullopt;
  const auto head = base64url_decode(token.substr(0, first));
  const auto signature = base64url_decode(token.substr(second + 1));
  if (!head || !signature) return std::nullopt;
  // The MAC covers the header and body text exactly as received, so a token re-encoded differently
  // fails here.
  const std::string expected = mac(token.substr(0, second), secret);
  if (signature->size() != expected.size() || sodium_memcmp(signature->data(), expected.data(), expected.size()) != 0)
    return std::nullopt;
  const auto header = nlohmann::json::parse(*head, nullptr, false);
  if (!header.is_object() || header.value("alg", "") != "HS256") return std::nullopt;
  const auto body = base64url_decode(token.substr(first + 1, second - first - 1));
  if (!body) return std::nullopt;
  auto claims = nlohmann::json::parse(*body, nullptr, false);
  if (!claims.is_object() || !claims.contains("exp") || !claims["exp"].is_number_integer()) return std::nullopt;
  // An "exp" equal to `now` already counts as expired.
  if (claims["exp"].get<std::int64_t>() <= now) return std::nullopt;
  return claims;
}

std::string random_token(std::size_t bytes) {
  std::string raw(bytes, '\0');
  randombytes_buf(raw.data(), raw.size());
  return base64url_encode(raw);
}

std::string random_uuid() {
  std::array<unsigned char, 16> b{};
  randombytes_buf(b.data(), b.size());
  // Sets the version-4 and RFC 4122 variant bits of a random UUID.
  b[6] = (b[6] & 0x0f) | 0x40;
  b[8] = (b[8] & 0x3f) | 0x80;
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < b.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += hex[b[i] >> 4];
    out += hex[b[i] & 0x0f];
  }
  return out;
}

}  // namespace korvanta::standin
