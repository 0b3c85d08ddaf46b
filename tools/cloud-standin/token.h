// Signed access tokens: JSON Web Tokens signed with HMAC-SHA-256 under the service's own secret.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace korvanta::standin {

std::string base64url_encode(std::string_view bytes);
std::optional<std::string> base64url_decode(std::string_view text);

// The secret is 32 random bytes; sign and verify need the same one.
std::string sign_token(const nlohmann::json& claims, std::string_view secret);

// The claims of a token whose signature holds and whose "exp" lies after `now` (seconds since the epoch);
// nothing for anything else.
std::optional<nlohmann::json> verify_token(std::string_view token, std::string_view secret, std::int64_t now);

// A random text of `bytes` random bytes, base64url-encoded: refresh tokens, mail tokens, identifiers.
std::string random_token(std::size_t bytes);
std::string random_uuid();

}  // namespace korvanta::standin
