/*
 * Tests how errors and replies turn into the JSON the caller sees, and that an Answer takes only
 * one reply. The cases cover the optional duplicate field, system errors, text that cannot be
 * encoded and a second answer.
 */
#include "lib/api_error.h"

#include <gtest/gtest.h>

#include "lib/call.h"

namespace hv {
namespace {

TEST(ApiError, JsonHasDuplicateOfOnlyWhenPresentAndKeepsNull) {
  ApiError plain = api_error(404, "missing", "Not there.");
  // Comparing the whole object also shows that no duplicateOf key is written when the field is
  // unset.
  EXPECT_EQ(api_error_to_json(plain), (Json{{"status", 404}, {"code", "missing"}, {"message", "Not there."}}));

  // A field set to JSON null differs from an unset one: the key must be there, with null as its
  // value.
  ApiError null_duplicate = plain;
  null_duplicate.duplicate_of = Json(nullptr);
  const auto json = api_error_to_json(null_duplicate);
  ASSERT_TRUE(json.contains("duplicateOf"));
  EXPECT_TRUE(json["duplicateOf"].is_null());

  ApiError duplicate = api_error(409, "duplicate", "Already uploaded.");
  duplicate.duplicate_of = Json{{"id", "E-1"}};
  EXPECT_EQ(api_error_to_json(duplicate)["duplicateOf"], (Json{{"id", "E-1"}}));
}

TEST(ApiError, FromIoUsesTheSystemText) {
  const ApiError error = api_error_from_io("drive", std::make_error_code(std::errc::no_such_file_or_directory));
  // A system error has no HTTP status, so it carries 0.
  EXPECT_EQ(error.status, 0);
  EXPECT_EQ(error.code, "drive");
  EXPECT_EQ(error.message, "No such file or directory");
  EXPECT_FALSE(error.duplicate_of);
}

TEST(Reply, EncodesResultsAndRejections) {
  EXPECT_EQ(Json::parse(encode_reply(Reply{true, nullptr})), (Json{{"ok", true}, {"value", nullptr}}));
  EXPECT_EQ(Json::parse(encode_reply(Reply{false, "Command x not found"})),
            (Json{{"ok", false}, {"error", "Command x not found"}}));
}

TEST(Reply, TextThatIsNotUtf8BecomesARejectionWithTheJsonErrorText) {
  // The byte 0xff never occurs in valid UTF-8, so the error object cannot be written as JSON. The
  // reply must still parse and stay a rejection, with a plain string in place of the object.
  ApiError error = api_error(0, "file", std::string("bad \xff byte"));
  const auto decoded = Json::parse(encode_reply(Reply{false, api_error_to_json(error)}));
  EXPECT_FALSE(decoded["ok"].get<bool>());
  ASSERT_TRUE(decoded["error"].is_string());
  EXPECT_NE(decoded["error"].get<std::string>().find("UTF-8"), std::string::npos);
}

TEST(Answer, SecondAnswerEndsTheProcess) {
  // The statement runs in a child process, which must die with this text on its error output; the
  // test process itself goes on.
  EXPECT_DEATH(
      {
        Answer answer([](Reply) {});
        answer.resolve(nullptr);
        answer.resolve(nullptr);
      },
      "answered twice");
}

}  // namespace
}  // namespace hv
