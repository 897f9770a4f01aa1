#include "lib/args.h"

#include "lib/text.h"

namespace hv::args {
namespace {

std::string rejection(const Call& call, std::string_view key, std::string_view reason) {
  return concat("invalid args `", key, "` for command `", call.command, "`: ", reason);
}

std::string missing(const Call& call, std::string_view key) {
  return rejection(call, key, concat("command ", call.command, " missing required key ", key));
}

std::string mismatch(const Call& call, std::string_view key, const nlohmann::json& value, std::string_view expected) {
  return rejection(call, key, concat("invalid type: ", describe(value), ", expected ", expected));
}

const nlohmann::json* find(const Call& call, std::string_view key) {
  if (!call.args.is_object()) return nullptr;
  const auto it = call.args.find(key);
  return it == call.args.end() ? nullptr : &*it;
}

}  // namespace

std::string describe(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "boolean `true`" : "boolean `false`";
    case nlohmann::json::value_t::number_integer:
      return concat("integer `", value.get<std::int64_t>(), "`");
    case nlohmann::json::value_t::number_unsigned:
      return concat("integer `", value.get<std::uint64_t>(), "`");
    case nlohmann::json::value_t::number_float:
      return concat("floating point `", value.dump(), "`");
    case nlohmann::json::value_t::string:
      return "string " + value.dump();
    case nlohmann::json::value_t::array:
      return "sequence";
    case nlohmann::json::value_t::object:
      return "map";
    default:
      return "unsupported value";
  }
}

Arg<std::string> text(const Call& call, std::string_view key) {
  const auto* value = find(call, key);
  if (!value) return std::unexpected(missing(call, key));
  if (!value->is_string()) return std::unexpected(mismatch(call, key, *value, "a string"));
  return value->get<std::string>();
}

Arg<std::optional<std::string>> optional_text(const Call& call, std::string_view key) {
  const auto* value = find(call, key);
  if (!value || value->is_null()) return std::optional<std::string>{};
  if (!value->is_string()) return std::unexpected(mismatch(call, key, *value, "a string"));
  return std::optional<std::string>{value->get<std::string>()};
}

Arg<nlohmann::json> any(const Call& call, std::string_view key) {
  const auto* value = find(call, key);
  if (!value) return std::unexpected(missing(call, key));
  return *value;
}

Arg<nlohmann::json> any_or_null(const Call& call, std::string_view key) {
  const auto* value = find(call, key);
  return value ? *value : nlohmann::json(nullptr);
}

Arg<std::vector<std::uint8_t>> bytes(const Call& call, std::string_view key) {
  const auto* value = find(call, key);
  if (!value) return std::unexpected(missing(call, key));
  if (!value->is_array()) return std::unexpected(mismatch(call, key, *value, "a sequence"));
  std::vector<std::uint8_t> out;
  out.reserve(value->size());
  for (const auto& item : *value) {
    // Parsed numbers are unsigned when not negative; built ones may be signed.
    const bool in_range = item.is_number_unsigned() ? item.get<std::uint64_t>() <= 255
                          : item.is_number_integer() ? item.get<std::int64_t>() >= 0 && item.get<std::int64_t>() <= 255
                                                     : false;
    if (in_range) {
      out.push_back(static_cast<std::uint8_t>(item.get<std::int64_t>()));
    } else if (item.is_number_integer()) {
      return std::unexpected(rejection(call, key, concat("invalid value: ", describe(item), ", expected u8")));
    } else {
      return std::unexpected(mismatch(call, key, item, "u8"));
    }
  }
  return out;
}

}  // namespace hv::args
