// The JSON of the bridge and of the service: objects keep their members in the order they were
// written or received, so a record whose members have an order reaches the page in that order.
#pragma once

#include <cstddef>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace hv {

using Json = nlohmann::ordered_json;

// Why a text did not parse: the byte of the syntax error, or nothing when it nests too deep.
struct JsonFailure {
  std::optional<std::size_t> byte;
};

// Parses `text`, refusing values nested deeper than `max_depth` (writing such a value out again
// would recurse that deep).
std::expected<Json, JsonFailure> parse_json_within(std::string_view text, int max_depth);

}  // namespace hv
