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
// the JSON text (an empty object when absent), read by `parse_command` for a call that names no service
// when it is given, by the plain JSON reader otherwise.
std::variant<DecodedCall, RefusedCall> decode_message(PostedMessage message, const std::string& token,
                                                      const CallParser& parse_command = {});

// The one reply a call gets: [ok, text]. An answer's text is its exact JSON text, which the page parses
// once: handing it over as one string costs a copy, where building its values across the process
// boundary cost many times the parse. An error's text is the message itself.
struct Reply {
  bool ok;
  std::string text;  // valid UTF-8
};
Reply make_reply(bool ok, std::string text);

}  // namespace korvanta::shell
