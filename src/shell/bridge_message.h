// The bridge's one message shape, decoded without GTK: the page posts { token, cmd, json | bytes } and
// gets one reply [ok, value | error text]. The channel hands in the fields as it read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "call.h"

namespace korvanta::shell {

// A fresh per-process secret for the bridge script: 32 hex digits from the kernel's random source.
std::string make_bridge_token();

// The fields of one posted message; a field that is absent or not of its type is nullopt.
struct PostedMessage {
  std::optional<std::string> token;  // whole bytes, NULs included
  std::optional<std::string> cmd;
  std::optional<std::string> json;
  std::optional<std::vector<std::uint8_t>> bytes;  // present (possibly empty) when the message has "bytes"
};

struct DecodedCall {
  std::string command;
  Payload payload;
};

struct RefusedCall {
  std::string command;
  std::string error;
};

// Checks the token as a whole byte string and reads the body: raw bytes when the message has them, else
// the JSON text (an empty object when absent).
std::variant<DecodedCall, RefusedCall> decode_message(PostedMessage message, const std::string& token);

// The reply's JSON text: [true,<answer text>] or [false,"<error text>"].
std::string reply_json(bool ok, const std::string& text);

}  // namespace korvanta::shell
