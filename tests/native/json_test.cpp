// Parsing into the insertion-ordered JSON: members keep the text's order, a repeated key keeps its
// first place and its last value, small and large objects alike, and the depth bound holds.
#include "lib/json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace hv {
namespace {

TEST(Json, MembersKeepTheTextsOrderAndARepeatedKeyItsFirstPlace) {
  // Objects of a few members and of many (those keep an index of their keys).
  for (const int count : {3, 40}) {
    std::string text = "{";
    std::string expected = "{";
    for (int i = count; i > 0; --i) {
      text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
      expected += "\"k" + std::to_string(i) + "\":" + std::to_string(i == 2 ? -2 : i) + (i > 1 ? "," : "");
    }
    text += R"("k2":-2,"nested":{"b":[1,{"z":null,"a":true}],"a":"x"}})";
    expected += R"(,"nested":{"b":[1,{"z":null,"a":true}],"a":"x"}})";
    const auto parsed = parse_json_within(text, 8);
    ASSERT_TRUE(parsed) << count;
    EXPECT_EQ(parsed->dump(), expected) << count;
  }
}

TEST(Json, FailuresSayWhereOrThatItNestsTooDeep) {
  const std::pair<std::string, std::optional<std::size_t>> failures[] = {
      {"[1,]", 4},
      {"{} x", 4},
      {std::string(9, '[') + std::string(9, ']'), std::nullopt},  // one level past the limit
      {std::string(9, '['), std::nullopt},                        // too deep before it is cut short
  };
  for (const auto& [text, byte] : failures) {
    const auto parsed = parse_json_within(text, 8);
    ASSERT_FALSE(parsed.has_value()) << text;
    EXPECT_EQ(parsed.error().byte, byte) << text;
  }
  const auto at_limit = parse_json_within(std::string(8, '[') + std::string(8, ']'), 8);
  ASSERT_TRUE(at_limit.has_value());
  EXPECT_EQ(at_limit->dump(), std::string(8, '[') + std::string(8, ']'));
  EXPECT_EQ(parse_json_within("\"caf\xc3\xa9\"", 8)->get<std::string>(), "caf\xc3\xa9");
}

// `depth` arrays and objects in turn, one inside the other, around a number; a shallower member stands
// before or after each deeper one.
Json nested_value(int depth) {
  Json value = 1;
  for (int level = 0; level < depth; ++level) {
    const Json shallower = level == 0 ? Json(nullptr) : Json::array();
    value = level % 2 ? Json{{"before", shallower}, {"deep", std::move(value)}}
                      : Json::array({0, std::move(value), shallower});
  }
  return value;
}

// The reader counts depth as the writer nests: what is written within the limit reads back the same,
// what is read writes out the text it came from, and one level past the limit is refused.
TEST(Json, TheDepthLimitIsExactAndWhatIsWrittenReadsBack) {
  for (const int limit : {0, 1, 2, 8, 128}) {
    for (int depth = std::max(limit - 1, 0); depth <= limit + 1; ++depth) {
      const Json value = nested_value(depth);
      const std::string text = value.dump();
      const auto parsed = parse_json_within(text, limit);
      ASSERT_EQ(parsed.has_value(), depth <= limit) << "depth " << depth << " within " << limit << ": " << text;
      if (parsed) {
        EXPECT_EQ(*parsed, value) << text;
        EXPECT_EQ(parsed->dump(), text);
      } else {
        EXPECT_FALSE(parsed.error().byte) << text;
      }
    }
  }
}

}  // namespace
}  // namespace hv
