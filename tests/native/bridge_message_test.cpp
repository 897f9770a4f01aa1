// Reading what a page posts to the bridge: any frame may post anything, and every malformed message
// is refused with the one text, never with an exception.
#include "lib/bridge_message.h"

#include <gtest/gtest.h>

#include <string>

namespace hv {
namespace {

std::string nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(BridgeMessage, MalformedMessagesAreRefused) {
  const std::string huge(8 << 20, 'x');
  const std::string refused[] = {
      "",
      "{",
      "nonce",
      "[]",
      "0",
      "null",
      R"("command")",
      // every member of the wrong type
      R"({"nonce": 0})",
      R"({"nonce": null, "kind": "command", "command": "x"})",
      R"({"nonce": ["n"], "kind": "command", "command": "x"})",
      R"({"nonce": {"n": 1}, "kind": "command", "command": "x"})",
      R"({"nonce": "n", "kind": 5, "command": "x"})",
      R"({"nonce": "n", "kind": null})",
      R"({"nonce": "n", "kind": ["command"], "command": "x"})",
      R"({"nonce": "n", "kind": "command", "command": 7})",
      R"({"nonce": "n", "kind": "command", "command": ["save_text_file"]})",
      R"({"nonce": "n", "kind": "command", "command": "x", "args": []})",
      R"({"nonce": "n", "kind": "command", "command": "x", "args": "dest"})",
      R"({"nonce": "n", "kind": "command", "command": "x", "args": null})",
      R"({"nonce": "n", "kind": "service", "area": 1, "operation": "version"})",
      R"({"nonce": "n", "kind": "service", "area": "app", "operation": {}})",
      R"({"nonce": "n", "kind": "emit", "event": 2, "payload": 1})",
      R"({"nonce": "n", "kind": "other", "area": false})",
      // members the kind needs, missing
      R"({"kind": "command", "command": "x"})",
      R"({"nonce": "n"})",
      R"({"nonce": "n", "kind": "command"})",
      R"({"nonce": "n", "kind": "service", "operation": "version"})",
      R"({"nonce": "n", "kind": "service", "area": "app"})",
      R"({"nonce": "n", "kind": "emit", "payload": 1})",
      // nesting past the bound (the message's own object is the first of its 128 levels), text that is
      // not UTF-8 or not whole
      R"({"nonce": "n", "kind": "emit", "event": "e", "payload": )" + nested(128) + "}",
      R"({"nonce": "n", "kind": "command", "command": "x", "args": {"a": )" + nested(200) + "}}",
      R"({"nonce": "n", "kind": "emit", "event": "e", "payload": )" + nested(100000) + "}",
      "{\"nonce\": \"\xff\xfe\", \"kind\": \"command\", \"command\": \"x\"}",
      "{\"nonce\": \"n\", \"kind\": \"command\", \"command\": \"x\xc3\"}",
      R"({"nonce": "n", "kind": "command", "command": "\ud800"})",
      R"({"nonce": "n", "kind": "command", "command": ")" + huge,
      R"({"nonce": )" + huge + "}",
  };
  for (const auto& text : refused) {
    const auto read = read_bridge_message(text);
    ASSERT_FALSE(read) << text.substr(0, 120);
    EXPECT_EQ(read.error(), "Refused: not a bridge message.") << text.substr(0, 120);
  }
}

TEST(BridgeMessage, WellFormedMessagesAreReadWhole) {
  const auto command =
      read_bridge_message(R"({"nonce": "n1", "kind": "command", "command": "open_case", "args": {"z": 1, "a": [2]}})");
  ASSERT_TRUE(command);
  EXPECT_EQ(command->nonce, "n1");
  EXPECT_EQ(command->kind, "command");
  EXPECT_EQ(command->command, "open_case");
  EXPECT_EQ(command->args.dump(), R"({"z":1,"a":[2]})");  // in the page's order

  const auto service =
      read_bridge_message(R"({"nonce": "n", "kind": "service", "area": "app", "operation": "version"})");
  ASSERT_TRUE(service);
  EXPECT_EQ(service->area, "app");
  EXPECT_EQ(service->operation, "version");
  EXPECT_EQ(service->args, Json::object());  // missing counts as {}

  const auto emit = read_bridge_message(R"({"nonce": "n", "kind": "emit", "event": "ping"})");
  ASSERT_TRUE(emit);
  EXPECT_EQ(emit->event, "ping");
  EXPECT_TRUE(emit->payload.is_null());

  // An unknown kind is read, for the caller to refuse as an unknown message; so is a large argument
  // and nesting within the bound, up to its last level.
  EXPECT_EQ(read_bridge_message(R"({"nonce": "n", "kind": "later"})")->kind, "later");
  const std::string large(8 << 20, 'y');
  EXPECT_EQ(read_bridge_message(R"({"nonce": "n", "kind": "command", "command": "x", "args": {"t": ")" + large + "\"}}")
                ->args["t"]
                .get_ref<const std::string&>()
                .size(),
            large.size());
  EXPECT_TRUE(read_bridge_message(R"({"nonce": "n", "kind": "emit", "event": "e", "payload": )" + nested(100) + "}"));
  EXPECT_TRUE(read_bridge_message(R"({"nonce": "n", "kind": "emit", "event": "e", "payload": )" + nested(127) + "}"));
}

}  // namespace
}  // namespace hv
