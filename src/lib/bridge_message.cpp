#include "lib/bridge_message.h"

namespace hv {
namespace {

// Far deeper than any page's arguments; bounded so that writing them out again stays shallow.
constexpr int max_depth = 128;

using Member = std::expected<void, std::string_view>;

// Copies the text member `key` into `out`. A missing member is refused only when `required`.
Member text_member(Json& message, std::string_view key, bool required, std::string& out) {
  const auto it = message.find(key);
  if (it == message.end()) return required ? Member(std::unexpected(not_a_bridge_message)) : Member();
  if (!it->is_string()) return std::unexpected(not_a_bridge_message);
  out = std::move(it->get_ref<std::string&>());
  return {};
}

}  // namespace

std::expected<BridgeMessage, std::string_view> read_bridge_message(std::string_view text) {
  auto parsed = parse_json_within(text, max_depth);
  if (!parsed || !parsed->is_object()) return std::unexpected(not_a_bridge_message);
  Json& message = *parsed;
  BridgeMessage out;
  // Which members are needed follows from the kind; its own type is checked with the others.
  const auto kind = message.find("kind");
  const auto is_kind = [&](std::string_view name) { return kind != message.end() && *kind == name; };
  const bool command = is_kind("command");
  const bool service = is_kind("service");
  const bool emit = is_kind("emit");
  for (const auto& read :
       {text_member(message, "nonce", true, out.nonce), text_member(message, "kind", true, out.kind),
        text_member(message, "command", command, out.command), text_member(message, "area", service, out.area),
        text_member(message, "operation", service, out.operation), text_member(message, "event", emit, out.event)}) {
    if (!read) return std::unexpected(read.error());
  }
  if (const auto args = message.find("args"); args != message.end()) {
    if (!args->is_object()) return std::unexpected(not_a_bridge_message);
    out.args = std::move(*args);
  }
  if (const auto payload = message.find("payload"); payload != message.end()) out.payload = std::move(*payload);
  return out;
}

}  // namespace hv
