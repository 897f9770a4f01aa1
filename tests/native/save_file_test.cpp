#include "lib/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "support/files.h"
#include "support/temp_dir.h"

namespace hv {
namespace {
namespace fs = std::filesystem;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Ends the process with 0 when the write failed as a full disk would make it fail.
[[noreturn]] void write_under_size_limit(const fs::path& file) {
  test::limit_file_size(8);
  const auto written = write_whole_file(file, bytes_of("a new report that is longer than the limit"));
  std::exit(!written && written.error().code == "file" && written.error().message == "File too large" ? 0 : 1);
}

class SaveFileTest : public ::testing::Test {
 protected:
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()));
  }
  test::TempDir dir{"save"};
};

TEST_F(SaveFileTest, WritesNewAndReplacesExistingKeepingItsMode) {
  const fs::path file = dir / "brief.txt";
  ASSERT_TRUE(write_whole_file(file, bytes_of("first")));
  EXPECT_EQ(read(file), "first");
  fs::permissions(file, fs::perms(0640));
  ASSERT_TRUE(write_whole_file(file, bytes_of("second, longer")));
  EXPECT_EQ(read(file), "second, longer");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms(0640));
  ASSERT_TRUE(write_whole_file(file, {}));
  EXPECT_EQ(read(file), "");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(SaveFileTest, NewFilesGetTheUsualModeLessTheUmask) {
  const mode_t old = ::umask(022);
  ASSERT_TRUE(write_whole_file(dir / "new.txt", bytes_of("x")));
  ::umask(old);
  EXPECT_EQ(fs::status(dir / "new.txt").permissions() & fs::perms::mask, fs::perms(0644));
}

TEST_F(SaveFileTest, MissingFolderIsAFileErrorAndNoFolderIsMade) {
  const auto written = write_whole_file(dir / "no" / "such" / "x.txt", bytes_of("x"));
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), api_error(0, "file", "No such file or directory"));
  EXPECT_FALSE(fs::exists(dir / "no"));
}

TEST_F(SaveFileTest, ALinkIsWrittenThroughToItsTarget) {
  std::ofstream(dir / "target.txt") << "old";
  fs::create_symlink(dir / "target.txt", dir / "link.txt");
  ASSERT_TRUE(write_whole_file(dir / "link.txt", bytes_of("new")));
  EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
  EXPECT_EQ(read(dir / "target.txt"), "new");
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFileWhole) {
  const fs::path file = dir / "report.docx";
  std::ofstream(file) << "the old report";
  // A file-size limit makes the write fail part-way (as a full disk would); run it in a child so the
  // limit does not reach the other tests.
  EXPECT_EXIT(write_under_size_limit(file), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read(file), "the old report");
  EXPECT_EQ(entries(), 1u);  // no sibling left behind
}

// Any name the folder takes can be saved to, the longest ones included: the sibling that the content
// is written to first must be a name the folder takes too.
TEST_F(SaveFileTest, TheLongestNamesCanBeSavedTo) {
  // A long matter title in three-byte characters, 253 bytes in all.
  const std::string long_title = "rr" + [] {
    std::string kanji;
    for (int i = 0; i < 83; ++i) kanji += "\xE6\xA1\x88";
    return kanji;
  }() + ".t";
  for (const std::string& name : {std::string(255, 'a'), std::string(239, 'b') + ".docx", long_title}) {
    ASSERT_LE(name.size(), 255u);
    const fs::path file = dir / name;
    const auto written = write_whole_file(file, bytes_of("new"));
    ASSERT_TRUE(written) << name.size() << ": " << written.error().message;
    EXPECT_EQ(read(file), "new");
    ASSERT_TRUE(write_whole_file(file, bytes_of("replaced")));
    EXPECT_EQ(read(file), "replaced");
    fs::remove(file);
  }
  EXPECT_EQ(entries(), 0u);  // no sibling left behind
}

// A pipe is the case that could wait for ever; the dispatcher's tests hold it to a deadline. Here: a
// device, chosen directly or through a link, is refused as a pipe is and left as it was.
TEST_F(SaveFileTest, ADeviceIsNotAFile) {
  fs::create_symlink("/dev/null", dir / "link-to-device");
  for (const fs::path& dest : {fs::path("/dev/null"), dir / "link-to-device"}) {
    const auto written = write_whole_file(dest, bytes_of("x"));
    ASSERT_FALSE(written) << dest;
    EXPECT_EQ(written.error(), api_error(0, "file", "That isn't a file.")) << dest;
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(dir / "link-to-device"));
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace hv
