#include "bridge_message.h"

#include <random>

namespace korvanta::shell {

std::string make_bridge_token() {
  std::random_device device;  // the kernel's random source
  static constexpr char hex[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 32; ++i) token.push_back(hex[device() % 16]);
  return token;
}

std::variant<DecodedCall, RefusedCall> decode_message(PostedMessage message, const std::string& token) {
  std::string command = message.cmd.value_or("");
  // Only the app's own page holds the token (its script is added to the app's origin, top frame only).
  if (message.token != token) return RefusedCall{std::move(command), "calls from this page are not allowed"};
  if (message.bytes) return DecodedCall{std::move(command), std::move(*message.bytes)};
  auto json = nlohmann::json::parse(message.json.value_or("{}"), nullptr, false);
  if (json.is_discarded()) return RefusedCall{command, "invalid args for command " + command + ": not JSON"};
  return DecodedCall{std::move(command), std::move(json)};
}

std::string reply_json(bool ok, const std::string& text) {
  if (ok) return "[true," + text + "]";
  return "[false," + nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "]";
}

}  // namespace korvanta::shell
