/*
 * Checks that a command name leads to the right handler and that a call gets exactly one reply.
 * Most tests record a call, pass it by name to command_dispatcher and block on the recorded reply,
 * so arguments, lookup and handler are exercised together. The last test skips the name lookup and
 * gives run_command handlers of its own that throw, stay silent or answer late. Files are written
 * into a temporary folder, which lets a test compare what the reply says with what reached the
 * disk.
 */
#include "app/dispatcher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/command_table.h"
#include "support/temp_dir.h"
#include "support/test_app.h"
#include "support/waiting_calls.h"

namespace hv {
namespace {
namespace fs = std::filesystem;

class DispatcherTest : public ::testing::Test {
 protected:
  // Dispatches and waits for the answer; nullopt when the call was not handled.
  std::optional<Reply> dispatch(std::string command, Json args) {
    // The reply is waited for only after the dispatcher has accepted the call. A name it doesn't
    // know leaves nobody to answer, so waiting first would block for good.
    auto recorded = test::record_call(std::move(command), std::move(args));
    if (!command_dispatcher(app, recorded.call)) return std::nullopt;
    return recorded.reply.get();
  }

  test::TestApp parts;
  // Refers into `parts`, which therefore has to stay declared above it.
  App& app = parts.app;
  test::TempDir dir{"dispatch"};
};

TEST_F(DispatcherTest, TheTableHasTheTwentyEightNames) {
  const auto table = command_table();
  EXPECT_EQ(table.size(), 28u);
  // Comparing addresses, not names, also catches duplicates: if two entries shared a name, the
  // lookup could return only one of them and the other would fail here.
  for (const Command* command : table) EXPECT_EQ(find_command(command->name), command);
  for (const char* name : {"open_case", "open_item", "show_cases", "open_prefs", "open_new_case", "print_window",
                           "drive_allow", "drive_path", "drive_reveal", "save_text_file", "save_bytes_file"}) {
    EXPECT_EQ(find_command(name)->runs, Runs::dispatcher) << name;
  }
  EXPECT_EQ(find_command("open_web")->runs, Runs::task);
}

TEST_F(DispatcherTest, NamesMatchExactly) {
  // The arguments would be valid for save_text_file, so the name alone can be the reason for a
  // refusal. The list covers case, a space on either side, the empty name and a mere prefix.
  for (const char* name : {"Save_text_file", "save_text_file ", " save_text_file", "SAVE_TEXT_FILE", "", "save"}) {
    EXPECT_FALSE(dispatch(name, {{"dest", (dir / "x").string()}, {"text", "x"}})) << '"' << name << '"';
  }
  EXPECT_FALSE(fs::exists(dir / "x"));
}

TEST_F(DispatcherTest, SaveCommands) {
  const fs::path file = dir / "out.bin";
  // An empty array is a valid value and gives an empty file; it isn't treated as a missing
  // argument.
  auto reply = dispatch("save_bytes_file", {{"dest", file.string()}, {"bytes", Json::array()}});
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok);
  EXPECT_TRUE(reply->value.is_null());
  EXPECT_EQ(fs::file_size(file), 0u);

  // Five letters but seven bytes in UTF-8, since ü and ß take two each. The size check after the
  // rejected write below relies on that 7.
  reply = dispatch("save_text_file", {{"dest", file.string()}, {"text", "Grüße"}});
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Grüße");

  // A rejected argument is refused before the file is touched.
  reply = dispatch("save_bytes_file", {{"dest", file.string()}, {"bytes", Json::array({256})}});
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->value,
            "invalid args `bytes` for command `save_bytes_file`: invalid value: integer `256`, expected u8");
  EXPECT_EQ(fs::file_size(file), 7u);

  // With the key absent altogether the message names the missing key, where a value of the wrong
  // kind is described by its type.
  reply = dispatch("save_text_file", {{"text", "x"}});
  EXPECT_EQ(reply->value,
            "invalid args `dest` for command `save_text_file`: command save_text_file missing required key dest");

  // The parent folder isn't created for the caller: the system's own error text comes back under
  // the code "file".
  reply = dispatch("save_text_file", {{"dest", (dir / "none" / "a.txt").string()}, {"text", "x"}});
  EXPECT_EQ(reply->value, (Json{{"status", 0}, {"code", "file"}, {"message", "No such file or directory"}}));
}

// The save dialogs' writes run on the main thread: a pipe chosen there (or a link to one) must be
// refused at once, never opened, since opening it would wait for a reader and hold every window.
TEST_F(DispatcherTest, APipeChosenToSaveToIsRefusedAtOnce) {
  test::UnreadPipe pipe(dir / "feed.txt");
  fs::create_symlink(pipe.path(), dir / "link-to-feed.txt");
  const Json not_a_file = test::api_error_json(0, "file", "That isn't a file.");
  // Two destinations times two commands give four refusals, and the link has to be judged by what
  // it points to.
  for (const fs::path& dest : {pipe.path(), dir / "link-to-feed.txt"}) {
    for (const auto& [command, content] : {std::pair{"save_text_file", Json{{"text", "x"}}},
                                           std::pair{"save_bytes_file", Json{{"bytes", Json::array({1, 2})}}}}) {
      // The destination is common to both commands; the content brings in the key that differs,
      // `text` or `bytes`.
      Json args = {{"dest", dest.string()}};
      args.update(content);
      const auto reply = test::answer_before_deadline(app, command, args, pipe);
      ASSERT_TRUE(reply) << command << " " << dest;
      EXPECT_FALSE(reply->ok);
      EXPECT_EQ(reply->value, not_a_file) << command << " " << dest;
    }
  }
  EXPECT_TRUE(pipe.intact());
  // An ordinary save after the refusals shows that none of them left the dispatcher stuck.
  const auto next = dispatch("save_text_file", {{"dest", (dir / "next.txt").string()}, {"text", "next"}});
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->ok);
  EXPECT_EQ(fs::file_size(dir / "next.txt"), 4u);
}

TEST_F(DispatcherTest, TaskCommandsAnswerTheirOwnCalls) {
  // Both calls are under way before either reply is read, so a reply delivered to the wrong call
  // would show. One fails on its address, while the other succeeds, because an absent folder is a
  // status and not an error.
  auto first = test::record_call("api_meta", {{"server", "not an address"}});
  auto second = test::record_call("drive_status", {{"root", (dir / "no-case").string()}});
  ASSERT_TRUE(command_dispatcher(app, first.call));
  ASSERT_TRUE(command_dispatcher(app, second.call));
  const Reply a = first.reply.get();
  const Reply b = second.reply.get();
  EXPECT_EQ(a.value["code"], "bad_server");
  EXPECT_EQ(b.value, Json::parse(R"({"online":false,"writable":false,"files":0,"bytes":0})"));
}

// Commands of the test's own, run through the same boundary as the table's.
constexpr ArgSpec one_text[] = {{"id", ArgType::text}};
Result<Json> throws_logic(App&, const Args&) { throw std::logic_error("bad state"); }
Result<Json> throws_other(App&, const Args&) { throw 42; }
// Reads a name that one_text doesn't declare, which must surface as an internal error and not as a
// missing argument.
Result<Json> reads_undeclared(App&, const Args& args) { return args.text("other"); }
Result<Json> fails_with_error(App&, const Args&) { return fail(api_error(0, "window", "no such window")); }
void drops_settle(App&, const Args&, Settle) {}
// Answers after the handler has returned. The text is read before the closure is queued, so the
// closure doesn't capture `args`, and the shared pointer lets the closure be copied although the
// Settle was moved in.
void settles_later(App& app, const Args& args, Settle settle) {
  app.shell.run_on_main(
      [settle = std::make_shared<Settle>(std::move(settle)), id = args.text("id")] { (*settle)(Json(id)); });
}
// Unwinding destroys `held` before the exception reaches the caller. The dropped Settle thus
// answers first, and the expected reply is the "without an answer" one, not "gone".
void throws_after_taking_settle(App&, const Args&, Settle settle) {
  auto held = std::move(settle);
  throw std::runtime_error("gone");
}

TEST_F(DispatcherTest, EveryCallGetsOneAnswerWhateverTheHandlerDoes) {
  const auto internal = [](std::string_view detail) { return api_error_to_json(internal_error(detail)); };
  const auto dropped = internal("the command ended without an answer.");
  struct Case {
    Command command;
    Json args;
    Reply expected;
  };
  // Rejects decides the form of a handler's own error: the same failure is the bare text "no such
  // window" in case e and the full object in case f. Internal failures keep the object form even
  // under Rejects::text, as case c shows. In case k the handler doesn't get to answer, because the
  // integer 1 fails the declared text type.
  const Case cases[] = {
      {{"a", Runs::dispatcher, Rejects::error_object, one_text, throws_logic},
       {{"id", "x"}},
       {false, internal("bad state")}},
      {{"b", Runs::task, Rejects::error_object, one_text, throws_logic}, {{"id", "x"}}, {false, internal("bad state")}},
      {{"c", Runs::task, Rejects::text, {}, throws_other}, {}, {false, internal("an unknown failure.")}},
      {{"d", Runs::task, Rejects::error_object, one_text, reads_undeclared},
       {{"id", "x"}},
       {false, internal("the argument `other` was read but not declared")}},
      {{"e", Runs::dispatcher, Rejects::text, {}, fails_with_error}, {}, {false, "no such window"}},
      {{"f", Runs::dispatcher, Rejects::error_object, {}, fails_with_error},
       {},
       {false, test::api_error_json(0, "window", "no such window")}},
      {{"g", Runs::dispatcher, Rejects::text, {}, drops_settle}, {}, {false, dropped}},
      {{"h", Runs::task, Rejects::text, {}, drops_settle}, {}, {false, dropped}},
      {{"i", Runs::dispatcher, Rejects::text, one_text, settles_later}, {{"id", "later"}}, {true, "later"}},
      {{"j", Runs::task, Rejects::text, {}, throws_after_taking_settle}, {}, {false, dropped}},
      {{"k", Runs::task, Rejects::text, one_text, settles_later},
       {{"id", 1}},
       {false, "invalid args `id` for command `k`: invalid type: integer `1`, expected a string"}},
  };
  for (const auto& c : cases) {
    auto recorded = test::record_call(std::string(c.command.name), c.args);
    // Calls run_command directly, since these commands aren't in the table and a lookup by name
    // would not find them.
    run_command(app, c.command, std::move(recorded.call));
    const Reply reply = recorded.reply.get();
    EXPECT_EQ(reply.ok, c.expected.ok) << c.command.name;
    EXPECT_EQ(reply.value, c.expected.value) << c.command.name;
  }
}

}  // namespace
}  // namespace hv
