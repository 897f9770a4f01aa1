// The application/x-www-form-urlencoded form of names and values in a URL's query.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

// A blank becomes "+"; ASCII letters, digits and "*", "-", ".", "_" stay; every other byte becomes
// "%" and two upper-case hexadecimal digits.
std::string form_encode(std::string_view text);

// "name=value&..." of the pairs, in order.
std::string form_query(const std::vector<std::pair<std::string, std::string>>& pairs);

// Each "%" with two hexadecimal digits becomes that byte; everything else stays.
std::string percent_decode(std::string_view text);

// "+" becomes a blank and "%" with two hexadecimal digits that byte; invalid UTF-8 is replaced.
std::string form_decode(std::string_view text);

// The first value of `name` in the query of `url`, decoded; nothing when there is none.
std::optional<std::string> query_param(std::string_view url, std::string_view name);

}  // namespace hv
