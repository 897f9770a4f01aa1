// Reading a call's named arguments. Each reader gives the value, or the rejection text that ends the
// call before any work: "invalid args `key` for command `name`: " and the reason.
#pragma once

#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/call.h"

namespace hv::args {

template <class T>
using Arg = std::expected<T, std::string>;

// A JSON string; null, a missing key or any other type is refused.
Arg<std::string> text(const Call& call, std::string_view key);
// A JSON string, or nothing when the key is missing or null.
Arg<std::optional<std::string>> optional_text(const Call& call, std::string_view key);
// Any JSON value, null included; the key must be present.
Arg<nlohmann::json> any(const Call& call, std::string_view key);
// Any JSON value; a missing key counts as null.
Arg<nlohmann::json> any_or_null(const Call& call, std::string_view key);
// An array of integers from 0 to 255.
Arg<std::vector<std::uint8_t>> bytes(const Call& call, std::string_view key);

// How the reader describes a JSON value in a type mismatch ("integer `5`", "null", "a map", ...).
std::string describe(const nlohmann::json& value);

}  // namespace hv::args
