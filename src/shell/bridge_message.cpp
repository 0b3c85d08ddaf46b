#include "bridge_message.h"

#include <random>

#include "grant.h"

namespace korvanta::shell {

std::string make_bridge_token() {
  std::random_device device;  // the kernel's random source
  static constexpr char hex[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 32; ++i) token.push_back(hex[device() % 16]);
  return token;
}

std::variant<DecodedCall, RefusedCall> decode_message(PostedMessage message, const std::string& token,
                                                      const CallParser& parse_command) {
  std::string command = message.cmd.value_or("");
  // Only the app's own page holds the token (its script is added to the app's origin, top frame only).
  if (message.token != token) return RefusedCall{std::move(command), "calls from this page are not allowed"};
  if (message.bytes) return DecodedCall{std::move(command), std::move(*message.bytes)};
  const std::string_view text = message.json ? std::string_view(*message.json) : std::string_view("{}");
  std::optional<nlohmann::json> json;
  if (parse_command && !parse_plugin_command(command)) {
    json = parse_command(text);
  } else if (auto parsed = nlohmann::json::parse(text, nullptr, false); !parsed.is_discarded()) {
    json = std::move(parsed);
  }
  if (!json) return RefusedCall{command, "invalid args for command " + command + ": not JSON"};
  return DecodedCall{std::move(command), std::move(*json)};
}

Reply make_reply(bool ok, std::string text) {
  if (ok) return {true, std::move(text)};  // the handlers' JSON writers replace what is not UTF-8
  // An error text may quote the page's bytes; what is not UTF-8 becomes U+FFFD, as the JSON writer does.
  auto quoted = nlohmann::json(std::move(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return {false, nlohmann::json::parse(quoted).get<std::string>()};
}

}  // namespace korvanta::shell
