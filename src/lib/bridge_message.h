// The message a page posts to the bridge, read with type-checked readers. Any frame of a web view can
// post one, so nothing in it is trusted: a message that is not exactly this shape is refused whole.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "lib/json.h"

namespace hv {

inline constexpr std::string_view not_a_bridge_message = "Refused: not a bridge message.";

// A JSON object with the text members `nonce` and `kind`, then by kind: "command" with the text
// `command`; "service" with the texts `area` and `operation`; "emit" with the text `event` and
// `payload` (any value; missing counts as null). `args` is an object (missing counts as {}). Members
// the kind does not use may be absent. Any other kind is left to the caller to refuse.
struct BridgeMessage {
  std::string nonce;
  std::string kind;
  std::string command;
  std::string area;
  std::string operation;
  std::string event;
  Json args = Json::object();
  Json payload;
};

// The message, or `not_a_bridge_message` for any text that is not one (not JSON, not UTF-8, nested
// deeper than 128 levels, a member of the wrong type, a member its kind needs missing).
std::expected<BridgeMessage, std::string_view> read_bridge_message(std::string_view text);

}  // namespace hv
