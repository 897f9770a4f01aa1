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
// would recurse that deep). A value's depth is how many arrays and objects lie one inside another at
// its deepest point: 0 for a scalar, 1 for `[]`, `[1, 2]` or `{"a": 1}`, 2 for `[[]]` or `{"a": [1]}`.
// A value of depth `max_depth` is read; one level more is refused.
std::expected<Json, JsonFailure> parse_json_within(std::string_view text, int max_depth);

}  // namespace hv
