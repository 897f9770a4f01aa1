// Parsing into the insertion-ordered JSON: members keep the text's order, a repeated key keeps its
// first place and its last value, small and large objects alike, and the depth bound holds.
#include "lib/json.h"

#include <gtest/gtest.h>

#include <string>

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
  EXPECT_EQ(parse_json_within("[1,]", 8).error().byte, 4u);
  EXPECT_EQ(parse_json_within("{} x", 8).error().byte, 4u);
  EXPECT_FALSE(parse_json_within(std::string(9, '[') + std::string(9, ']'), 8).error().byte);
  EXPECT_TRUE(parse_json_within(std::string(8, '[') + std::string(8, ']'), 8));
  EXPECT_EQ(parse_json_within("\"caf\xc3\xa9\"", 8)->get<std::string>(), "caf\xc3\xa9");
}

}  // namespace
}  // namespace hv
