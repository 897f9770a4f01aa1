#include "lib/args.h"

#include <gtest/gtest.h>

#include "support/fake_shell.h"

namespace hv {
namespace {

Call call_of(std::string command, nlohmann::json args) { return test::record_call(std::move(command), std::move(args)).call; }

struct TextCase {
  const char* command;
  nlohmann::json args;
  const char* key;
  const char* expected;  // the rejection text, or nullptr when the text is read
};

TEST(Args, TextRejectionsUseTheExactTexts) {
  const TextCase cases[] = {
      {"open_case", {{"matterId", 5}, {"title", "x"}}, "matterId",
       "invalid args `matterId` for command `open_case`: invalid type: integer `5`, expected a string"},
      {"open_case", {{"matterId", nullptr}}, "matterId",
       "invalid args `matterId` for command `open_case`: invalid type: null, expected a string"},
      {"save_text_file", {{"text", "x"}}, "dest",
       "invalid args `dest` for command `save_text_file`: command save_text_file missing required key dest"},
      {"drive_read", {{"root", true}}, "root",
       "invalid args `root` for command `drive_read`: invalid type: boolean `true`, expected a string"},
      {"drive_read", {{"root", {{"a", 1}}}}, "root",
       "invalid args `root` for command `drive_read`: invalid type: map, expected a string"},
      {"drive_read", {{"root", "/case"}}, "root", nullptr},
      {"drive_read", nlohmann::json::array(), "root",
       "invalid args `root` for command `drive_read`: command drive_read missing required key root"},
  };
  for (const auto& c : cases) {
    const auto value = args::text(call_of(c.command, c.args), c.key);
    if (c.expected) {
      ASSERT_FALSE(value) << c.args;
      EXPECT_EQ(value.error(), c.expected);
    } else {
      ASSERT_TRUE(value) << value.error();
    }
  }
}

TEST(Args, OptionalTextTreatsMissingAndNullAsNotGiven) {
  EXPECT_EQ(args::optional_text(call_of("open_prefs", nlohmann::json::object()), "pane").value(), std::nullopt);
  EXPECT_EQ(args::optional_text(call_of("open_prefs", {{"pane", nullptr}, {"matterId", nullptr}}), "matterId").value(),
            std::nullopt);
  EXPECT_EQ(args::optional_text(call_of("open_prefs", {{"pane", ""}}), "pane").value(), std::optional<std::string>(""));
  EXPECT_EQ(args::optional_text(call_of("open_prefs", {{"pane", 3}}), "pane").error(),
            "invalid args `pane` for command `open_prefs`: invalid type: integer `3`, expected a string");
}

TEST(Args, AnyValueAcceptsNullButNeedsTheKeyUnlessOptional) {
  EXPECT_TRUE(args::any(call_of("api_stream", {{"body", nullptr}}), "body").value().is_null());
  EXPECT_EQ(args::any(call_of("api_stream", nlohmann::json::object()), "body").error(),
            "invalid args `body` for command `api_stream`: command api_stream missing required key body");
  EXPECT_TRUE(args::any_or_null(call_of("api_request", nlohmann::json::object()), "body").value().is_null());
  EXPECT_EQ(args::any_or_null(call_of("api_request", {{"body", nlohmann::json::object()}}), "body").value(),
            nlohmann::json::object());
}

TEST(Args, BytesAcceptOnlyIntegersUpTo255) {
  EXPECT_EQ(args::bytes(call_of("save_bytes_file", {{"bytes", nlohmann::json::array({0, 7, 255})}}), "bytes").value(),
            (std::vector<std::uint8_t>{0, 7, 255}));
  EXPECT_TRUE(args::bytes(call_of("save_bytes_file", {{"bytes", nlohmann::json::array()}}), "bytes").value().empty());
  EXPECT_EQ(args::bytes(call_of("save_bytes_file", {{"bytes", nlohmann::json::array({256})}}), "bytes").error(),
            "invalid args `bytes` for command `save_bytes_file`: invalid value: integer `256`, expected u8");
  EXPECT_EQ(args::bytes(call_of("save_bytes_file", {{"bytes", nlohmann::json::array({-1})}}), "bytes").error(),
            "invalid args `bytes` for command `save_bytes_file`: invalid value: integer `-1`, expected u8");
  EXPECT_EQ(args::bytes(call_of("save_bytes_file", {{"bytes", nlohmann::json::array({1.5})}}), "bytes").error(),
            "invalid args `bytes` for command `save_bytes_file`: invalid type: floating point `1.5`, expected u8");
  EXPECT_EQ(args::bytes(call_of("save_bytes_file", {{"bytes", "abc"}}), "bytes").error(),
            "invalid args `bytes` for command `save_bytes_file`: invalid type: string \"abc\", expected a sequence");
}

}  // namespace
}  // namespace hv
