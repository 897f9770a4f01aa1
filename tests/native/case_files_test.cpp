/*
 * Checks reading, writing and fingerprinting of files in a case folder, on a real file system.
 * Writes are expected to go to a partial sibling first and then take the target's place, so a
 * reader finds the old text or the new one. The later tests put that to the proof by making a
 * write fail part-way and by killing a writer process at different moments. Links that lead out of
 * the folder are refused for reading and writing alike.
 */
#include "drive/case_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iterator>
#include <thread>

#include "lib/sha256.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace hv::drive {
namespace {
namespace fs = std::filesystem;

const ApiError outside = api_error(0, "bad_path", "That path is outside the case folder.");

class CaseFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root);
    test::write_file(dir / "outside" / "secret.txt", "secret");
    fs::create_symlink(dir / "outside" / "secret.txt", root / "escape.txt");
    fs::create_symlink(dir / "outside", root / "escape");
  }
  test::TempDir dir{"case-files"};
  // Initialised from dir, so it must stay declared after it.
  fs::path root = dir / "case";
};

// The last extension gives way to "partial", so photo.backup.jpg keeps its "backup". A leading dot
// starts no extension, which is why .env gets the ending added. A name already ending in "partial"
// gets a second one, so the sibling never equals its target.
TEST_F(CaseFilesTest, PartialSiblings) {
  EXPECT_EQ(partial_sibling("/c/Composer/notes.json"), "/c/Composer/notes.partial");
  EXPECT_EQ(partial_sibling("/c/data"), "/c/data.partial");
  EXPECT_EQ(partial_sibling("/c/photo.backup.jpg"), "/c/photo.backup.partial");
  EXPECT_EQ(partial_sibling("/c/.env"), "/c/.env.partial");
  EXPECT_EQ(partial_sibling("/c/d1.partial"), "/c/d1.partial.partial");
}

TEST_F(CaseFilesTest, WriteMakesTheFoldersAndReplacesTheTargetWhole) {
  const fs::path target = root / "Composer" / "d1.json";
  ASSERT_TRUE(write_case_file(root, target, R"({"v":1})"));
  EXPECT_EQ(test::read_file(target), R"({"v":1})");
  EXPECT_FALSE(fs::exists(root / "Composer" / "d1.partial"));

  // The target is replaced, not written in place: another name for the old file keeps the old text.
  fs::create_hard_link(target, dir / "old-name.json");
  // Both names share one file until this write. Writing in place would change the text under
  // old-name.json too.
  ASSERT_TRUE(write_case_file(root, target, "Grüße"));
  EXPECT_EQ(test::read_file(target), "Grüße");
  EXPECT_EQ(test::read_file(dir / "old-name.json"), R"({"v":1})");
  EXPECT_EQ(*read_case_text(root, target), "Grüße");
}

TEST_F(CaseFilesTest, WriteNeverReachesOutside) {
  // The three targets are a link to a file, a new file under a linked folder, and a new folder
  // under a linked folder. The last shows that the check comes before folders are made, since
  // "sub" must not appear outside.
  for (const fs::path& target :
       {root / "escape.txt", root / "escape" / "new.json", root / "escape" / "sub" / "new.json"}) {
    const auto written = write_case_file(root, target, "overwritten");
    ASSERT_FALSE(written) << target;
    EXPECT_EQ(written.error(), outside) << target;
  }
  EXPECT_EQ(test::read_file(dir / "outside" / "secret.txt"), "secret");
  EXPECT_FALSE(fs::exists(dir / "outside" / "new.json"));
  EXPECT_FALSE(fs::exists(dir / "outside" / "sub"));

  // A link planted at the partial sibling's name is not written through.
  fs::create_symlink(dir / "outside" / "planted", root / "draft.partial");
  // The sibling of draft.json is draft.partial, the link just planted. It points at a file that
  // doesn't exist, so following it would create "planted" outside.
  const auto written = write_case_file(root, root / "draft.json", "text");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().code, "drive");
  EXPECT_FALSE(fs::exists(dir / "outside" / "planted"));
  EXPECT_FALSE(fs::exists(root / "draft.json"));
}

TEST_F(CaseFilesTest, WriteNeedsTheFolderToBeThere) {
  const fs::path unplugged = dir / "mnt" / "case";  // the mount point is there, the drive is not
  fs::create_directories(unplugged.parent_path());
  const auto written = write_case_file(unplugged, unplugged / "Composer" / "d1.json", "draft");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), api_error(0, "offline", "The case folder isn't reachable."));
  // Creating the missing root would put the draft on the local disk under the mount point, where
  // it would be hidden once the drive is mounted.
  EXPECT_FALSE(fs::exists(unplugged));
}

TEST_F(CaseFilesTest, WriteFailuresAreDriveErrors) {
  fs::create_directories(root / "Composer" / "d2.json");  // a folder where the file should go
  const auto into_folder = write_case_file(root, root / "Composer" / "d2.json", "x");
  ASSERT_FALSE(into_folder);
  EXPECT_EQ(into_folder.error().code, "drive");
  EXPECT_TRUE(fs::is_directory(root / "Composer" / "d2.json"));

  test::write_file(root / "plain", "a file");
  const auto under_file = write_case_file(root, root / "plain" / "x.json", "x");
  ASSERT_FALSE(under_file);
  EXPECT_EQ(under_file.error().code, "drive");
}

TEST_F(CaseFilesTest, Reading) {
  test::write_file(root / "notes.md", "# Notes\n");
  // In UTF-8 the byte E9 opens a three-byte sequence, and here the text ends straight after it.
  test::write_file(root / "latin1.txt", "caf\xE9");
  fs::create_directories(root / "folder");
  EXPECT_EQ(read_case_text(root, root / "notes.md").value(), "# Notes\n");
  // A missing file is a successful read that holds no text, not an error, so callers can tell "not
  // there yet" from "couldn't be read".
  EXPECT_EQ(read_case_text(root, root / "missing.json").value(), std::nullopt);
  EXPECT_EQ(read_case_text(root, root / "latin1.txt").error(),
            api_error(0, "file", "stream did not contain valid UTF-8"));
  EXPECT_EQ(read_case_text(root, root / "folder").error(), api_error(0, "file", "Is a directory"));
  EXPECT_EQ(read_case_text(root, root / "escape.txt").error(), outside);
  EXPECT_EQ(read_case_text(root, root / "escape" / "secret.txt").error(), outside);
}

TEST_F(CaseFilesTest, Fingerprints) {
  const fs::path file = root / "Evidence" / "scan.pdf";
  test::write_file(file, "report");
  const auto before = fingerprint_case_file(root, file);
  EXPECT_EQ(before, "845e91831319e89c4d656bdb80c278ac09a7230d61e5dfd2e1b1fbb436ac8917");
  // One letter changes and the length stays 6, so a fingerprint based on size would not notice.
  test::write_file(file, "reporT");
  const auto after = fingerprint_case_file(root, file);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->size(), 64u);
  EXPECT_NE(*after, *before);

  // Longer than one read, and empty.
  test::write_file(root / "big.bin", std::string(3 * 1024 * 1024 + 17, 'a'));
  EXPECT_EQ(fingerprint_case_file(root, root / "big.bin"),
            "8cb91458835f2fefeb12cf01e67a7ea18523a0567d4835a974dc04c2ddbb955b");
  test::write_file(root / "empty", "");
  EXPECT_EQ(sha256_file_hex(root / "empty"), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

  fs::remove(file);
  EXPECT_EQ(fingerprint_case_file(root, file).error(),
            api_error(404, "missing", "The file isn't in the case folder any more."));
  EXPECT_EQ(fingerprint_case_file(root, root / "Evidence").error(), api_error(0, "file", "Is a directory"));
  EXPECT_EQ(fingerprint_case_file(root, root / "escape.txt").error(), outside);
}

// Ends the process with 0 when the write failed as a full disk would make it fail.
[[noreturn]] void write_under_size_limit(const fs::path& root, const fs::path& target) {
  // The limit is set before the write and far below the 41 bytes of the new text.
  test::limit_file_size(8);
  const auto written = write_case_file(root, target, "a new draft that is longer than the limit");
  // _Exit skips exit handlers and static destructors, so the child doesn't tear down what it
  // inherited from the test process.
  std::_Exit(!written && written.error() == api_error(0, "drive", "File too large") ? 0 : 1);
}

TEST_F(CaseFilesTest, AWriteThatFailsPartWayLeavesOnlyTheTarget) {
  // A target whose own extension is "partial" must not be written in place either.
  for (const auto& [subfolder, name] : {std::pair{"Composer", "d1.json"}, std::pair{"Drafts", "d1.partial"}}) {
    const fs::path folder = root / subfolder;
    const fs::path target = folder / name;
    test::write_file(target, "the old draft");
    // A file-size limit makes the write fail part-way, as a full disk on the firm's share would; in a
    // child, so the limit does not reach the other tests.
    EXPECT_EXIT(write_under_size_limit(root, target), ::testing::ExitedWithCode(0), "") << name;
    EXPECT_EQ(test::read_file(target), "the old draft") << name;
    // One entry means the target alone is left and the unfinished sibling has been cleared away.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << name;
  }
}

// Writes one large text after the other until it is killed.
[[noreturn]] void keep_writing(const fs::path& root, const fs::path& target, std::size_t size) {
  // Alternating letters make neighbouring versions differ in each byte, so a mixture of two would
  // show. Exit code 3 marks a write that failed rather than a kill.
  for (char letter = 'B';; letter = letter == 'B' ? 'C' : 'B') {
    if (!write_case_file(root, target, std::string(size, letter))) std::_Exit(3);
  }
}

TEST_F(CaseFilesTest, AKilledWriteLeavesTheOldOrTheNewText) {
  constexpr std::size_t size = 24 * 1024 * 1024;
  const fs::path target = root / "Composer" / "big.json";
  ASSERT_TRUE(write_case_file(root, target, std::string(size, 'A')));
  // The kill comes after 5, 22, 39 and so on up to 192 milliseconds, to hit different stages of a
  // write. A kill can leave a partial sibling behind, and the next round's child must still be
  // able to write.
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Never returns, so the child can't run on into the parent's part of the loop.
    if (child == 0) keep_writing(root, target, size);
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + 17 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";
    const std::string text = test::read_file(target);
    ASSERT_EQ(text.size(), size) << "round " << round;
    // Full length alone would not rule out a file half B and half C, so each character must equal
    // the first.
    EXPECT_EQ(text.find_first_not_of(text[0]), std::string::npos) << "round " << round << ": a mix";
  }
}

}  // namespace
}  // namespace hv::drive
