#include "app/dispatcher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/command_table.h"
#include "support/temp_dir.h"
#include "support/test_app.h"

namespace hv {
namespace {
namespace fs = std::filesystem;

class DispatcherTest : public ::testing::Test {
 protected:
  // Dispatches and waits for the answer; nullopt when the call was not handled.
  std::optional<Reply> dispatch(std::string command, nlohmann::json args) {
    auto recorded = test::record_call(std::move(command), std::move(args));
    if (!command_dispatcher(app, std::move(recorded.call))) return std::nullopt;
    return recorded.reply.get();
  }

  test::TestApp parts;
  App& app = parts.app;
  test::TempDir dir{"dispatch"};
};

TEST_F(DispatcherTest, TheTableHasTheTwentyEightNames) {
  const auto table = command_table();
  EXPECT_EQ(table.size(), 28u);
  for (const auto& command : table) EXPECT_EQ(find_command(command.name), &command);
  for (const char* name : {"open_case", "open_item", "show_cases", "open_prefs", "open_new_case", "print_window",
                           "drive_allow", "drive_path", "drive_reveal", "save_text_file", "save_bytes_file"}) {
    EXPECT_EQ(find_command(name)->runs, Runs::dispatcher) << name;
  }
  EXPECT_EQ(find_command("open_web")->runs, Runs::task);
}

TEST_F(DispatcherTest, NamesMatchExactly) {
  for (const char* name : {"Save_text_file", "save_text_file ", " save_text_file", "SAVE_TEXT_FILE", "", "save"}) {
    EXPECT_FALSE(dispatch(name, {{"dest", (dir / "x").string()}, {"text", "x"}})) << '"' << name << '"';
  }
  EXPECT_FALSE(fs::exists(dir / "x"));
}

TEST_F(DispatcherTest, SaveCommands) {
  const fs::path file = dir / "out.bin";
  auto reply = dispatch("save_bytes_file", {{"dest", file.string()}, {"bytes", nlohmann::json::array()}});
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok);
  EXPECT_TRUE(reply->value.is_null());
  EXPECT_EQ(fs::file_size(file), 0u);

  reply = dispatch("save_text_file", {{"dest", file.string()}, {"text", "Grüße"}});
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Grüße");

  // A rejected argument is refused before the file is touched.
  reply = dispatch("save_bytes_file", {{"dest", file.string()}, {"bytes", nlohmann::json::array({256})}});
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->value, "invalid args `bytes` for command `save_bytes_file`: invalid value: integer `256`, expected u8");
  EXPECT_EQ(fs::file_size(file), 7u);

  reply = dispatch("save_text_file", {{"text", "x"}});
  EXPECT_EQ(reply->value, "invalid args `dest` for command `save_text_file`: command save_text_file missing required key dest");

  reply = dispatch("save_text_file", {{"dest", (dir / "none" / "a.txt").string()}, {"text", "x"}});
  EXPECT_EQ(reply->value, (nlohmann::json{{"status", 0}, {"code", "file"}, {"message", "No such file or directory"}}));
}

TEST_F(DispatcherTest, TaskCommandsAnswerTheirOwnCalls) {
  auto first = test::record_call("api_meta", {{"server", "not an address"}});
  auto second = test::record_call("drive_status", {{"root", (dir / "no-case").string()}});
  ASSERT_TRUE(command_dispatcher(app, std::move(first.call)));
  ASSERT_TRUE(command_dispatcher(app, std::move(second.call)));
  const Reply a = first.reply.get();
  const Reply b = second.reply.get();
  EXPECT_EQ(a.value["code"], "bad_server");
  EXPECT_EQ(b.value, nlohmann::json::parse(R"({"online":false,"writable":false,"files":0,"bytes":0})"));
}

}  // namespace
}  // namespace hv
