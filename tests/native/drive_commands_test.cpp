/*
 * Runs the drive commands as the page would, by name and with JSON arguments, and checks the
 * replies together with the files and the fake shell and revealer. The fixture builds a case
 * folder with one real file and one link that leads outside. Calls go through command_dispatcher
 * to the handler, and `ok` and `refused` unwrap the reply after checking which kind it is. Further
 * tests put pipes where files are expected and make a job run out of memory.
 */
#include "drive/drive_commands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "app/dispatcher.h"
#include "lib/unique_fd.h"
#include "support/fake_revealer.h"
#include "support/fake_shell.h"
#include "support/files.h"
#include "support/make_files.h"
#include "support/temp_dir.h"
#include "support/test_app.h"
#include "support/waiting_calls.h"

namespace hv::drive {
namespace {
namespace fs = std::filesystem;
using json = Json;

json error_json(std::uint16_t status, const char* code, const char* message) {
  return {{"status", status}, {"code", code}, {"message", message}};
}
const json outside = error_json(0, "bad_path", "That path is outside the case folder.");
// Carries 404, unlike the other errors here, which have status 0, so a caller can tell an absent
// file from a failed command.
const json missing = error_json(404, "missing", "The file isn't in the case folder any more.");

class DriveCommandsTest : public ::testing::Test {
 protected:
  // escape.txt lies inside the case but points outside. It serves the refusals as well as the
  // count in the status test.
  void SetUp() override {
    test::write_file(root / "Evidence" / "scan.pdf", "report");
    test::write_file(dir / "outside" / "secret.txt", "secret");
    fs::create_symlink(dir / "outside" / "secret.txt", root / "escape.txt");
  }

  // Blocks until the reply arrives, so it is meant for names that the dispatcher knows.
  Reply call(std::string command, json args) {
    auto recorded = test::record_call(std::move(command), std::move(args));
    EXPECT_TRUE(command_dispatcher(app, recorded.call));
    return recorded.reply.get();
  }
  // Returns the value of a successful reply. The command is passed on as a copy because the
  // failure message still needs it.
  json ok(std::string command, json args) {
    Reply reply = call(command, std::move(args));
    EXPECT_TRUE(reply.ok) << command << ": " << reply.value.dump();
    return reply.value;
  }
  json refused(std::string command, json args) {
    Reply reply = call(command, std::move(args));
    EXPECT_FALSE(reply.ok) << command << ": " << reply.value.dump();
    return reply.value;
  }
  // The two arguments shared by the path commands; a write adds `text` to them.
  json at(const char* relative) { return {{"root", root.string()}, {"relativePath", relative}}; }

  test::TempDir dir{"drive-commands"};
  fs::path root = dir / "case";
  test::FakeShell shell;
  test::SessionParts session;
  Runtime runtime;
  test::FakeRevealer revealer;
  // Built from the members above, so it stays last: they exist before it and are destroyed after
  // it.
  App app{shell, runtime, revealer, session.auth, session.http, session.memory_keychain, session.browser};
};

TEST_F(DriveCommandsTest, ArgumentsAreReadBeforeAnyWork) {
  EXPECT_EQ(refused("drive_status", json::object()),
            "invalid args `root` for command `drive_status`: command drive_status missing required key root");
  EXPECT_EQ(refused("drive_read", {{"root", root.string()}, {"relativePath", 7}}),
            "invalid args `relativePath` for command `drive_read`: invalid type: integer `7`, expected a string");
  // The path would be refused too, but the missing text is what gets reported. The arguments are
  // therefore read in full before the path is looked at.
  EXPECT_EQ(refused("drive_write", {{"root", root.string()}, {"relativePath", "../x.json"}}),
            "invalid args `text` for command `drive_write`: command drive_write missing required key text");
  EXPECT_EQ(refused("drive_add", {{"root", root.string()}, {"file", "/tmp/x"}}),
            "invalid args `subfolder` for command `drive_add`: command drive_add missing required key subfolder");
  EXPECT_FALSE(fs::exists(dir / "x.json"));
}

TEST_F(DriveCommandsTest, EveryPathCommandRefusesAPathOutside) {
  for (const char* command : {"drive_path", "drive_reveal", "drive_read", "drive_fingerprint", "drive_text"}) {
    // Three ways out of the folder: climbing with "..", an absolute path, and a link that only
    // reveals itself when resolved.
    for (const char* relative : {"../outside/secret.txt", "/etc/hosts", "escape.txt"}) {
      EXPECT_EQ(refused(command, at(relative)), outside) << command << " " << relative;
    }
  }
  json write = at("escape.txt");
  write["text"] = "overwritten";
  EXPECT_EQ(refused("drive_write", write), outside);
  // The write must not have gone through the link to the file behind it.
  EXPECT_EQ(test::read_file(dir / "outside" / "secret.txt"), "secret");
  EXPECT_TRUE(revealer.shown.empty());
}

TEST_F(DriveCommandsTest, StatusAndAllow) {
  // The size of a link is the length of the path it holds. Adding that to the 6 bytes of "report"
  // shows that the link is counted as an entry of its own and isn't followed to the file outside.
  const auto link_size = fs::read_symlink(root / "escape.txt").native().size();
  EXPECT_EQ(ok("drive_status", {{"root", root.string()}}),
            json({{"online", true}, {"writable", true}, {"files", 2}, {"bytes", 6 + link_size}}));
  // An unreachable folder is a normal answer here, whereas drive_allow treats the lack of one as
  // an error.
  EXPECT_EQ(ok("drive_status", {{"root", (dir / "nowhere").string()}}),
            json::parse(R"({"online":false,"writable":false,"files":0,"bytes":0})"));

  // The path exists but is a file, and a file can't serve as a case folder. The scope must still
  // be empty afterwards.
  EXPECT_EQ(refused("drive_allow", {{"root", (root / "Evidence" / "scan.pdf").string()}}),
            error_json(0, "offline", "The case folder isn't reachable."));
  EXPECT_TRUE(shell.scope.empty());
  EXPECT_EQ(ok("drive_allow", {{"root", root.string()}}), nullptr);
  EXPECT_EQ(shell.scope, std::vector<fs::path>{root});
}

TEST_F(DriveCommandsTest, PathAnswersOnlyForAFile) {
  // The path comes back joined to the root as it was given, with the "./" left in; it is checked
  // but not rewritten.
  EXPECT_EQ(ok("drive_path", at("Evidence/./scan.pdf")), (root / "Evidence/./scan.pdf").string());
  // A folder gets the same answer as a file that is gone.
  EXPECT_EQ(refused("drive_path", at("Evidence")), missing);
  EXPECT_EQ(refused("drive_path", at("Evidence/gone.pdf")), missing);
}

TEST_F(DriveCommandsTest, RevealShowsTheFolderAndSelectsTheFile) {
  ok("drive_reveal", at("Evidence/scan.pdf"));
  ok("drive_reveal", at("Evidence"));
  // A file that has gone isn't an error: its folder is shown with nothing selected. The empty path
  // on the next call stands for the root itself.
  ok("drive_reveal", at("Evidence/gone.pdf"));
  ok("drive_reveal", at(""));
  const std::vector<test::Revealed> expected = {
      {root / "Evidence", root / "Evidence" / "scan.pdf"},
      {root / "Evidence", std::nullopt},
      {root / "Evidence", std::nullopt},
      {root, std::nullopt},
  };
  EXPECT_EQ(revealer.shown, expected);
  // The revealer's own message reaches the page unchanged, under the code "drive".
  revealer.refusal = "No application is registered as handling this file";
  EXPECT_EQ(refused("drive_reveal", at("Evidence")),
            error_json(0, "drive", "No application is registered as handling this file"));
}

TEST_F(DriveCommandsTest, ReadWriteFingerprintText) {
  // Reading a file that was never written answers null and not `missing`, so a caller can tell "no
  // draft yet" from a failure. The write that follows also has to create the Composer folder.
  EXPECT_EQ(ok("drive_read", at("Composer/d1.json")), nullptr);
  json write = at("Composer/d1.json");
  write["text"] = R"({"title":"Motion"})";
  EXPECT_EQ(ok("drive_write", write), nullptr);
  EXPECT_EQ(ok("drive_read", at("Composer/d1.json")), R"({"title":"Motion"})");
  EXPECT_EQ(ok("drive_text", at("Composer/d1.json")), R"({"title":"Motion"})");
  EXPECT_EQ(ok("drive_fingerprint", at("Evidence/scan.pdf")),
            "845e91831319e89c4d656bdb80c278ac09a7230d61e5dfd2e1b1fbb436ac8917");
  EXPECT_EQ(refused("drive_fingerprint", at("Evidence/gone.pdf")), missing);
  // No letter.doc exists, yet the answer is empty text and not an error; drive_fingerprint above
  // refuses an absent file.
  EXPECT_EQ(ok("drive_text", at("letter.doc")), "");
  test::make_docx(root / "brief.docx", "<w:p><w:t>Brief</w:t></w:p>");
  EXPECT_EQ(ok("drive_text", at("brief.docx")), "Brief\n");
}

// A pipe left under a file's name has no end: opening or reading it would hold a worker until
// something wrote to it. The reading commands refuse it at once.
TEST_F(DriveCommandsTest, APipeUnderAFileNameIsNotAFile) {
  fs::create_directories(root / "Pipes");
  for (const char* name : {"notes.txt", "scan.pdf", "brief.docx", "draft.json"}) {
    ASSERT_EQ(::mkfifo((root / "Pipes" / name).c_str(), 0644), 0) << name;
  }
  const json not_a_file = error_json(0, "file", "That isn't a file.");
  // Three extensions, because text may be drawn from each kind in its own way and the refusal has
  // to hold for them all.
  for (const char* relative : {"Pipes/notes.txt", "Pipes/scan.pdf", "Pipes/brief.docx"}) {
    EXPECT_EQ(refused("drive_text", at(relative)), not_a_file) << relative;
  }
  EXPECT_EQ(refused("drive_read", at("Pipes/draft.json")), not_a_file);
  EXPECT_EQ(refused("drive_fingerprint", at("Pipes/scan.pdf")), not_a_file);
}

// A pipe at the partial sibling's name, with or without a reader, is refused at once: opening it to
// write would hold a worker (and the page's promise) until something read it.
TEST_F(DriveCommandsTest, APipeWhereTheWriteGoesFirstIsRefusedAtOnce) {
  // The write goes first to a sibling whose extension is replaced, so draft.json is written by way
  // of draft.partial. That is the name the pipe occupies.
  test::UnreadPipe unread(root / "Composer" / "draft.partial");
  test::UnreadPipe read(root / "Composer" / "notes.partial");
  // O_NONBLOCK lets this open return although nobody writes. With a reader present, opening the
  // pipe for writing would succeed at once, so only a check of the file's type can refuse it.
  const UniqueFd reader(::open(read.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(reader);
  for (auto [pipe, target] : {std::pair{&unread, "draft.json"}, std::pair{&read, "notes.json"}}) {
    json write = at((std::string("Composer/") + target).c_str());
    write["text"] = "the new draft";
    const auto reply = test::answer_before_deadline(app, "drive_write", write, *pipe);
    ASSERT_TRUE(reply) << target;
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->value,
              test::api_error_json(0, "drive",
                                   pipe->path().filename().string() + " is in the way of the write: it isn't a file."));
    EXPECT_TRUE(pipe->intact()) << target;
    EXPECT_FALSE(fs::exists(root / "Composer" / target)) << target;
  }
  // A write to a free name still works, so the refusals held up no worker.
  json next = at("Composer/other.json");
  next["text"] = "{}";
  EXPECT_EQ(ok("drive_write", next), nullptr);
  EXPECT_EQ(ok("drive_read", at("Composer/other.json")), "{}");
}

TEST_F(DriveCommandsTest, WriteNeedsAFileName) {
  // These name the folder itself; a partial sibling of the root would land beside it, outside.
  for (const char* relative : {"", ".", "Composer/", "Composer/."}) {
    json write = at(relative);
    write["text"] = "x";
    EXPECT_EQ(refused("drive_write", write), error_json(0, "file", "That isn't a file.")) << relative;
  }
  // The root is named "case", so a partial sibling of the root would be case.partial, next to the
  // case and outside it.
  EXPECT_FALSE(fs::exists(dir / "case.partial"));
  EXPECT_FALSE(fs::exists(root / "Composer"));
}

TEST_F(DriveCommandsTest, AddAnswersTheAddedFile) {
  test::write_file(dir / "tmp" / "report.pdf", "report");
  const json args = {
      {"root", root.string()}, {"subfolder", "Evidence"}, {"file", (dir / "tmp" / "report.pdf").string()}};
  EXPECT_EQ(ok("drive_add", args), json({{"relativePath", "Evidence/report.pdf"},
                                         {"filename", "report.pdf"},
                                         {"size", 6},
                                         {"sha256", "845e91831319e89c4d656bdb80c278ac09a7230d61e5dfd2e1b1fbb436ac8917"},
                                         {"inPlace", false}}));
  // The same file added again gets the next free name.
  EXPECT_EQ(ok("drive_add", args)["filename"], "report (2).pdf");
  // The file already lies in the case, so the subfolder is neither used nor created.
  EXPECT_EQ(ok("drive_add", {{"root", root.string()},
                             {"subfolder", "Ignored"},
                             {"file", (root / "Evidence" / "scan.pdf").string()}})["inPlace"],
            true);
  EXPECT_FALSE(fs::exists(root / "Ignored"));
}

// A blocking job that throws (here: out of memory while reading) answers "drive" instead of crashing.
[[noreturn]] void read_beyond_memory(App& app, const json& args) {
  // Runs in the child process of the exit test below, so the lowered limit doesn't affect the
  // other tests.
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  // 512 MiB of address space, half of what the 1 GiB file would need, so reading it into memory
  // must fail to allocate.
  limit.rlim_cur = 512u << 20;
  ::setrlimit(RLIMIT_AS, &limit);
  auto recorded = test::record_call("drive_read", args);
  command_dispatcher(app, recorded.call);
  const Reply reply = recorded.reply.get();
  // The verdict travels as the exit code: 0 only for a failed reply with code "drive" and status
  // 0. _Exit ends the child at once, without running destructors or exit handlers.
  std::_Exit(!reply.ok && reply.value["code"] == "drive" && reply.value["status"] == 0 ? 0 : 1);
}

TEST_F(DriveCommandsTest, AFailedJobIsADriveError) {
  EXPECT_EQ(api_error_to_json(join_error("task panicked")), error_json(0, "drive", "task panicked"));
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer's shadow memory cannot live under a 512 MiB address-space cap";
#endif
  {
    std::ofstream big(root / "huge.json");
    // Seeking to the last position and writing one byte gives a file of exactly 1 GiB without
    // writing the rest. The block closes the stream, so the full size is in place before the child
    // reads it.
    big.seekp((1 << 30) - 1);
    big.put('x');
  }
  // A crash or a different reply ends the child with another status and fails the test without
  // taking the test program down.
  EXPECT_EXIT(read_beyond_memory(app, at("huge.json")), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace hv::drive
