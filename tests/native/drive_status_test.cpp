#include "drive/drive_status.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/files.h"
#include "support/temp_dir.h"

namespace hv::drive {
namespace {
namespace fs = std::filesystem;

class DriveStatusTest : public ::testing::Test {
 protected:
  test::TempDir dir{"drive-status"};
  fs::path root = dir / "case";
};

TEST_F(DriveStatusTest, NoFolderIsOffline) {
  test::write_file(dir / "file.pdf", "x");
  for (const fs::path& path : {dir / "missing", dir / "file.pdf"}) {
    EXPECT_EQ(scan_case_folder(path), (DriveStatus{false, false, 0, 0})) << path;
  }
  EXPECT_EQ(to_json(DriveStatus{}), Json::parse(R"({"online":false,"writable":false,"files":0,"bytes":0})"));
}

TEST_F(DriveStatusTest, CountsFilesOutsideDotFoldersAndNeverFollowsLinks) {
  test::write_file(root / ".DS_Store", "1234");
  test::write_file(root / "a.pdf", "123456");
  for (int i = 0; i < 10; ++i) test::write_file(root / ".git" / ("object" + std::to_string(i)), "hidden");
  EXPECT_EQ(scan_case_folder(root), (DriveStatus{true, true, 2, 10}));

  test::write_file(root / "Evidence" / "2024" / "deep.txt", "12");
  test::write_file(dir / "elsewhere" / "big.bin", std::string(1000, 'x'));
  fs::create_symlink(dir / "elsewhere", root / "folder-link");        // a link to a folder is one entry
  fs::create_symlink(root / "Evidence", root / "Evidence" / "loop");  // and a loop is no loop
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0644), 0);
  const auto link_size = [](const fs::path& link) {
    return static_cast<std::uint64_t>(fs::read_symlink(link).native().size());
  };
  const DriveStatus status = scan_case_folder(root);
  EXPECT_EQ(status.files, 2u + 1 + 1 + 1 + 1);
  EXPECT_EQ(status.bytes, 10u + 2 + link_size(root / "folder-link") + link_size(root / "Evidence" / "loop"));
}

TEST_F(DriveStatusTest, TheWriteCheckLeavesNothingAndNeverFollowsALink) {
  fs::create_directories(root);
  EXPECT_TRUE(scan_case_folder(root).writable);
  EXPECT_TRUE(fs::is_empty(root));

  // A check file left by a crash is cleared, and the answer is still right.
  test::write_file(root / ".halvanto-write-check", "stale");
  EXPECT_TRUE(scan_case_folder(root).writable);
  EXPECT_TRUE(fs::is_empty(root));

  // A link at the check's name is never written through.
  fs::create_symlink(dir / "planted.txt", root / ".halvanto-write-check");
  scan_case_folder(root);
  EXPECT_FALSE(fs::exists(dir / "planted.txt"));
  EXPECT_FALSE(fs::is_symlink(root / ".halvanto-write-check"));

  // A folder in the way: nothing can be created there, so the root does not count as writable.
  fs::create_directories(root / ".halvanto-write-check");
  EXPECT_EQ(scan_case_folder(root), (DriveStatus{true, false, 0, 0}));
}

// The tests run as root, whom file modes do not stop; the read-only case runs as "nobody" in a child.
[[noreturn]] void scan_read_only(const fs::path& root) {
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
  const DriveStatus status = scan_case_folder(root);
  std::_Exit(status == DriveStatus{true, false, 1, 3} ? 0 : 1);
}

TEST_F(DriveStatusTest, AReadOnlyFolderIsOnlineButNotWritable) {
  test::write_file(root / "a.pdf", "abc");
  fs::permissions(dir.path(), fs::perms(0755));
  fs::permissions(root, fs::perms(0555));
  EXPECT_EXIT(scan_read_only(root), ::testing::ExitedWithCode(0), "");
  fs::permissions(root, fs::perms(0755));
}

}  // namespace
}  // namespace hv::drive
