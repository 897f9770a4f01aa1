/*
 * Checks how `Args::read` turns the JSON arguments of a command into typed values, or into the
 * exact text that refuses them. Most cases declare a single argument through `read_one`, so a
 * refusal can only concern that key; the last test declares four to check the order. A successful
 * read is queried with the accessor for the declared type, while a failed one holds the whole
 * message, with the command and the key in it.
 */
#include "lib/args.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace hv {
namespace {

// Reads one argument of `type` under `key` from `given`.
std::expected<Args, std::string> read_one(std::string_view command, Json given, std::string_view key, ArgType type) {
  // Members of `given` that are not declared here are ignored, such as "title" in the first text
  // case. "main" is the window the call is said to come from.
  const ArgSpec specs[] = {{key, type}};
  return Args::read(command, specs, std::move(given), "main");
}

// One call and its outcome. `key` is the only argument declared, whatever else `args` holds.
struct TextCase {
  const char* command;
  Json args;
  const char* key;
  const char* expected;  // the rejection text, or nullptr when the text is read
};

TEST(Args, TextRejectionsUseTheExactTexts) {
  // A missing key and a null are refused with different texts. An object is named just "map",
  // without its content. Arguments that are an array have no keys at all, so the key counts as
  // missing.
  const TextCase cases[] = {
      {"open_case",
       {{"matterId", 5}, {"title", "x"}},
       "matterId",
       "invalid args `matterId` for command `open_case`: invalid type: integer `5`, expected a string"},
      {"open_case",
       {{"matterId", nullptr}},
       "matterId",
       "invalid args `matterId` for command `open_case`: invalid type: null, expected a string"},
      {"save_text_file",
       {{"text", "x"}},
       "dest",
       "invalid args `dest` for command `save_text_file`: command save_text_file missing required key dest"},
      {"drive_read",
       {{"root", true}},
       "root",
       "invalid args `root` for command `drive_read`: invalid type: boolean `true`, expected a string"},
      {"drive_read",
       {{"root", {{"a", 1}}}},
       "root",
       "invalid args `root` for command `drive_read`: invalid type: map, expected a string"},
      {"drive_read", {{"root", "/case"}}, "root", nullptr},
      {"drive_read", Json::array(), "root",
       "invalid args `root` for command `drive_read`: command drive_read missing required key root"},
  };
  for (const auto& c : cases) {
    const auto value = read_one(c.command, c.args, c.key, ArgType::text);
    if (c.expected) {
      // Stops the test if the value was read after all, because calling `error()` on an expected
      // that holds a value is undefined behaviour.
      ASSERT_FALSE(value) << c.args;
      EXPECT_EQ(value.error(), c.expected);
    } else {
      ASSERT_TRUE(value) << value.error();
    }
  }
}

TEST(Args, OptionalTextTreatsMissingAndNullAsNotGiven) {
  const auto pane = [](Json given) { return read_one("open_prefs", std::move(given), "pane", ArgType::text_or_null); };
  EXPECT_EQ(pane(Json::object())->text_or_null("pane"), std::nullopt);
  EXPECT_EQ(pane({{"pane", nullptr}, {"matterId", nullptr}})->text_or_null("pane"), std::nullopt);
  // Empty text counts as given and stays apart from nullopt.
  EXPECT_EQ(pane({{"pane", ""}})->text_or_null("pane"), std::optional<std::string>(""));
  // Optional covers only a missing key or null; a value of the wrong type is still refused.
  EXPECT_EQ(pane({{"pane", 3}}).error(),
            "invalid args `pane` for command `open_prefs`: invalid type: integer `3`, expected a string");
}

TEST(Args, AnyValueAcceptsNullButNeedsTheKeyUnlessOptional) {
  EXPECT_TRUE(read_one("api_stream", {{"body", nullptr}}, "body", ArgType::any)->json("body").is_null());
  EXPECT_EQ(read_one("api_stream", Json::object(), "body", ArgType::any).error(),
            "invalid args `body` for command `api_stream`: command api_stream missing required key body");
  // A missing key reads as JSON null here, so the command cannot tell it from a null that was
  // sent.
  EXPECT_TRUE(read_one("api_request", Json::object(), "body", ArgType::any_or_null)->json("body").is_null());
  EXPECT_EQ(read_one("api_request", {{"body", Json::object()}}, "body", ArgType::any_or_null)->json("body"),
            Json::object());
}

TEST(Args, BytesAcceptOnlyIntegersUpTo255) {
  const auto bytes = [](Json given) {
    return read_one("save_bytes_file", {{"bytes", std::move(given)}}, "bytes", ArgType::bytes);
  };
  EXPECT_EQ(bytes(Json::array({0, 7, 255}))->bytes("bytes"), (std::vector<std::uint8_t>{0, 7, 255}));
  EXPECT_TRUE(bytes(Json::array())->bytes("bytes").empty());
  // An integer outside 0 to 255 is an "invalid value", anything else that does not fit an "invalid
  // type". The text names the offending element but not its position.
  const std::pair<Json, const char*> refused[] = {
      {Json::array({256}), "invalid value: integer `256`, expected u8"},
      {Json::array({-1}), "invalid value: integer `-1`, expected u8"},
      {Json::array({1.5}), "invalid type: floating point `1.5`, expected u8"},
      {"abc", "invalid type: string \"abc\", expected a sequence"},
  };
  for (const auto& [given, reason] : refused) {
    EXPECT_EQ(bytes(given).error(), std::string("invalid args `bytes` for command `save_bytes_file`: ") + reason)
        << given;
  }
}

TEST(Args, TheFirstUnreadableArgumentInDeclaredOrderIsTheOneRefused) {
  constexpr ArgSpec specs[] = {{"matterId", ArgType::text},
                               {"title", ArgType::text},
                               {"hold", ArgType::boolean},
                               {"count", ArgType::integer_or_null}};
  // Both values are wrong and "title" comes first in the JSON, yet "matterId" is reported, because
  // the specs are walked in their own order.
  EXPECT_EQ(Args::read("open_case", specs, {{"title", 1}, {"matterId", 2}}, "main").error(),
            "invalid args `matterId` for command `open_case`: invalid type: integer `2`, expected a string");
  // "count" is missing too, but it is optional, and "hold" stands before it.
  EXPECT_EQ(Args::read("open_case", specs, {{"matterId", "m"}, {"title", "t"}, {"hold", "yes"}}, "main").error(),
            "invalid args `hold` for command `open_case`: invalid type: string \"yes\", expected a boolean");
  const auto read =
      Args::read("open_case", specs, {{"matterId", "m"}, {"title", "t"}, {"hold", false}, {"count", 3}}, "case-1");
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->text("matterId"), "m");
  EXPECT_FALSE(read->boolean("hold"));
  EXPECT_EQ(read->integer_or_null("count"), 3);
  EXPECT_EQ(read->window(), "case-1");
  // Reading what was not declared, or as another type, is the command's own fault: it throws, and the
  // call's boundary answers "internal".
  EXPECT_THROW((void)read->text("id"), std::logic_error);
  // "title" was given and read, but as text. The declared type decides which accessor may be used,
  // not whether the value would fit.
  EXPECT_THROW((void)read->json("title"), std::logic_error);
}

}  // namespace
}  // namespace hv
