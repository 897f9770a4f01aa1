/*
 * Checks how a chosen file is brought into a case folder: it is copied under the first free name,
 * or left in place when it already lies inside. The fixture provides a case root and a source file
 * outside it, and the tests call add_file_to_case and compare its answer with the files on disk.
 * They also cover links, permissions, refused paths and many adds running at once.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "drive/add_file.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace hv::drive {
namespace {
namespace fs = std::filesystem;

class DriveAddTest : public ::testing::Test {
 protected:
  // "Evidence" isn't created here, so an add has to make the subfolder itself, and a refused add
  // can be checked for leaving none behind.
  void SetUp() override {
    fs::create_directories(root);
    test::write_file(source, "report");
  }
  // The two paths below are built from this folder, so it has to be declared before them.
  test::TempDir dir{"drive-add"};
  fs::path root = dir / "case";
  fs::path source = dir / "tmp" / "report.pdf";
};

TEST_F(DriveAddTest, CopiesUnderTheFirstFreeName) {
  const std::string digest = "845e91831319e89c4d656bdb80c278ac09a7230d61e5dfd2e1b1fbb436ac8917";  // sha256sum
  // The same source is added each time, and the count starts at 2 because the first copy keeps the
  // plain name. The 6 is the length of "report" in bytes.
  for (const char* expected : {"report.pdf", "report (2).pdf", "report (3).pdf"}) {
    const auto added = add_file_to_case(root, "Evidence", source);
    ASSERT_TRUE(added) << added.error().message;
    EXPECT_EQ(*added, (AddedFile{std::string("Evidence/") + expected, expected, 6, digest, false}));
    EXPECT_EQ(test::read_file(root / "Evidence" / expected), "report");
  }
  EXPECT_EQ(to_json(*add_file_to_case(root, "Evidence", source))["relativePath"], "Evidence/report (4).pdf");
  EXPECT_EQ(test::read_file(source), "report");
}

TEST_F(DriveAddTest, NumberedNames) {
  // The number goes before the last extension only. A leading dot doesn't begin an extension, so
  // ".env" is numbered at its end.
  EXPECT_EQ(numbered_name("report.pdf", 2), "report (2).pdf");
  EXPECT_EQ(numbered_name("photo.backup.jpg", 3), "photo.backup (3).jpg");
  EXPECT_EQ(numbered_name(".env", 2), ".env (2)");
  EXPECT_EQ(numbered_name("README", 10), "README (10)");
}

TEST_F(DriveAddTest, AFileInsideTheFolderStaysWhereItIs) {
  test::write_file(root / ".private" / "notes" / "memo.txt", "memo");
  fs::create_symlink(root, dir / "root-link");  // the root as the user chose it may be a link
  // Root and file are both given through the link, yet the answer is relative to the real folder,
  // and the subfolder asked for goes unused.
  const auto added =
      add_file_to_case(dir / "root-link", "Evidence", dir / "root-link" / ".private" / "notes" / "memo.txt");
  ASSERT_TRUE(added) << added.error().message;
  EXPECT_EQ(added->relative_path, ".private/notes/memo.txt");
  EXPECT_EQ(added->filename, "memo.txt");
  EXPECT_TRUE(added->in_place);
  EXPECT_FALSE(fs::exists(root / "Evidence"));
}

TEST_F(DriveAddTest, ALinkIsAddedUnderItsTargetsName) {
  fs::create_symlink(source, dir / "chosen.lnk");
  const auto added = add_file_to_case(root, "Evidence", dir / "chosen.lnk");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->filename, "report.pdf");
  // The content was copied; the link was not recreated in the case.
  EXPECT_FALSE(fs::is_symlink(root / "Evidence" / "report.pdf"));
}

TEST_F(DriveAddTest, KeepsThePermissionsAndNeverWritesThroughALink) {
  fs::permissions(source, fs::perms(0640));
  fs::create_directories(root / "Evidence");
  // fs::exists would call this name free, since it follows the link to a missing target. Writing
  // there would create outside.pdf outside the case.
  fs::create_symlink(dir / "outside.pdf", root / "Evidence" / "report.pdf");  // dangling: the name is taken
  const auto added = add_file_to_case(root, "Evidence", source);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->filename, "report (2).pdf");
  EXPECT_FALSE(fs::exists(dir / "outside.pdf"));
  EXPECT_EQ(fs::status(root / "Evidence" / "report (2).pdf").permissions() & fs::perms::mask, fs::perms(0640));
}

TEST_F(DriveAddTest, Refusals) {
  // A link inside the root that leads out of it: "escape/Evidence" looks harmless as text and is
  // caught only once links are resolved.
  fs::create_symlink(dir / "tmp", root / "escape");
  struct Case {
    fs::path root;
    const char* subfolder;
    fs::path file;
    ApiError error;
  };
  const Case cases[] = {
      {root, "Evidence", dir / "tmp", api_error(0, "file", "That isn't a file.")},
      {root, "Evidence", "/dev/null", api_error(0, "file", "That isn't a file.")},
      {dir / "unplugged", "Evidence", source, api_error(0, "offline", "The case folder isn't reachable.")},
      {root, "Evidence", dir / "gone.pdf", api_error(0, "file", "No such file or directory")},
      {root, "../Evidence", source, api_error(0, "bad_path", "That path is outside the case folder.")},
      {root, "/Evidence", source, api_error(0, "bad_path", "That path is outside the case folder.")},
      {root, "escape/Evidence", source, api_error(0, "bad_path", "That path is outside the case folder.")},
  };
  for (const auto& c : cases) {
    const auto added = add_file_to_case(c.root, c.subfolder, c.file);
    ASSERT_FALSE(added) << c.file << " " << c.subfolder;
    EXPECT_EQ(added.error(), c.error) << c.file << " " << c.subfolder;
  }
  // A refusal comes before any folder is made, whether in the case or behind the link.
  EXPECT_FALSE(fs::exists(root / "Evidence"));
  EXPECT_FALSE(fs::exists(dir / "tmp" / "Evidence"));
}

TEST_F(DriveAddTest, AddsAtOnceNeverShareAName) {
  constexpr int adders = 12;
  std::vector<fs::path> sources;
  for (int i = 0; i < adders; ++i) {
    sources.push_back(dir / ("from" + std::to_string(i)) / "scan.pdf");
    // Each source holds a single letter of its own, so content mixed from two adds would be
    // noticed.
    test::write_file(sources.back(), std::string(200'000, static_cast<char>('a' + i)));
  }
  std::vector<Result<AddedFile>> results(adders);
  std::vector<std::thread> threads;
  // Each thread writes only its own slot of a vector that is already full size, so no lock is
  // needed. The results are read after the joins.
  for (int i = 0; i < adders; ++i)
    threads.emplace_back([&, i] { results[i] = add_file_to_case(root, "Evidence", sources[i]); });
  for (auto& thread : threads) thread.join();

  std::set<std::string> names;
  for (int i = 0; i < adders; ++i) {
    ASSERT_TRUE(results[i]) << results[i].error().message;
    names.insert(results[i]->filename);
    EXPECT_EQ(test::read_file(root / results[i]->relative_path), std::string(200'000, static_cast<char>('a' + i)));
  }
  // The set drops repeats, so it reaches 12 only if no two adds got the same name.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(adders));
}

}  // namespace
}  // namespace hv::drive
