/*
 * Checks how a folder, or a file inside it, is brought up on the desktop: by a file manager on the
 * D-Bus session bus, or by the default folder handler when the bus has none. A child process plays
 * the file manager and prints a line for a call it receives, which the test compares with the path
 * it asked for. The fallback runs in a separate process that installs its own handler and reports
 * the outcome through its exit code.
 */
#include "platform/linux/file_manager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "support/files.h"
#include "support/temp_dir.h"

namespace hv::linux_shell {
namespace {
namespace fs = std::filesystem;

// Nothing is percent-encoded here, so the comparison holds only for paths without spaces or other
// characters that a URI escapes.
std::string uri(const fs::path& path) { return "file://" + path.string(); }

// The test file manager (fake_file_manager.cpp) on the session bus, read line by line.
class FileManagerProcess {
 public:
  FileManagerProcess() {
    int to_child[2];
    int from_child[2];
    // On failure the members keep their defaults, so line() returns "" and the destructor has
    // nothing to release.
    if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(to_child[0], 0);
      ::dup2(from_child[1], 1);
      ::close(to_child[1]);
      ::close(from_child[0]);
      ::execl(HV_FAKE_FILE_MANAGER, HV_FAKE_FILE_MANAGER, nullptr);
      std::_Exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    // The child's ends are closed by now; if the parent kept the write end of from_child, line()
    // would never see end of file after the child exits.
    input_ = to_child[1];
    output_ = ::fdopen(from_child[0], "r");
  }
  ~FileManagerProcess() {
    if (input_ >= 0) ::close(input_);  // it ends when its input closes
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    if (output_) std::fclose(output_);
  }
  // Blocks until a line or end of file arrives. An empty line and end of file both give "".
  std::string line() {
    char buffer[4096];
    if (!output_ || !std::fgets(buffer, sizeof buffer, output_)) return "";
    std::string text(buffer);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  FILE* output_ = nullptr;
};

class FileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "needs a session bus (scripts/test.sh gives one)";
    test::write_file(dir / "Evidence" / "scan.pdf", "x");
  }
  test::TempDir dir{"file-manager"};
  FileManagerRevealer revealer;
};

TEST_F(FileManagerTest, TheFileManagerSelectsTheFileOrShowsTheFolder) {
  FileManagerProcess manager;
  ASSERT_EQ(manager.line(), "ready");
  EXPECT_EQ(revealer.reveal(dir / "Evidence", dir / "Evidence" / "scan.pdf"), std::nullopt);
  EXPECT_EQ(manager.line(), "ShowItems " + uri(dir / "Evidence" / "scan.pdf"));
  EXPECT_EQ(revealer.reveal(dir / "Evidence", std::nullopt), std::nullopt);
  EXPECT_EQ(manager.line(), "ShowFolders " + uri(dir / "Evidence"));
}

// Without a file manager on the bus the folder goes to the default handler for folders. GIO reads the
// handlers once per process, so this runs in a fresh one with handlers of the test's own.
[[noreturn]] void open_with_default_handler(const fs::path& dir) {
  const fs::path opened = dir / "opened.txt";
  // The entry's own escapes are undone before the shell runs: %% becomes % and the doubled
  // backslash becomes one, leaving printf "%s\n". The folder replaces %f and arrives as $1,
  // because the extra "sh" takes $0.
  test::write_file(dir / "data" / "applications" / "hv-test-folders.desktop",
                   "[Desktop Entry]\nType=Application\nName=Folders\nMimeType=inode/directory;\n"
                   "Exec=sh -c 'printf \"%%s\\\\n\" \"$1\" > " +
                       opened.string() + "' sh %f\n");
  test::write_file(dir / "config" / "mimeapps.list",
                   "[Default Applications]\ninode/directory=hv-test-folders.desktop\n");
  ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  ::setenv("XDG_DATA_DIRS", (dir / "none").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  ::setenv("XDG_CONFIG_DIRS", (dir / "none").c_str(), 1);
  FileManagerRevealer revealer;
  if (const auto error = revealer.reveal(dir / "Evidence", std::nullopt)) {
    std::fprintf(stderr, "refused: %s\n", error->c_str());
    std::_Exit(1);
  }
  // The handler runs on its own time, so this polls for up to 100 × 50 ms = 5 s. It waits for
  // content, since the shell creates the file before printf fills it.
  for (int i = 0; i < 100 && test::read_file(opened).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::string got = test::read_file(opened);
  std::fprintf(stderr, "opened: %s", got.c_str());
  std::_Exit(got == (dir / "Evidence").string() + "\n" ? 0 : 2);
}

TEST_F(FileManagerTest, WithoutAFileManagerTheFolderOpensInTheDefaultHandler) {
  // This style runs the test binary anew instead of only forking, which gives GIO a process that
  // has read no handlers yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(open_with_default_handler(dir.path()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace hv::linux_shell
