/*
 * Checks the two stages that keep a path inside the case folder. The first joins a relative text
 * to the folder and judges the text alone, with no need for the folder to exist. The second
 * follows links on disk and judges where the path leads. The way back, from a full path to
 * relative text, is tested last.
 */
#include "drive/case_path.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/temp_dir.h"

namespace hv::drive {
namespace {
namespace fs = std::filesystem;

const ApiError outside = api_error(0, "bad_path", "That path is outside the case folder.");

TEST(CasePath, TheRuleOnTheText) {
  struct Case {
    const char* relative;
    const char* resolved;  // nullptr: refused
  };
  // Refusal goes by whole components: ".." is refused wherever it stands, even where a/../b.pdf
  // would stay inside, while "a..b" is an ordinary name. A "." is kept as written.
  const Case cases[] = {
      {"a/./b.pdf", "/mnt/case/a/./b.pdf"},
      {"Evidence/report (2).pdf", "/mnt/case/Evidence/report (2).pdf"},
      {".git/config", "/mnt/case/.git/config"},
      {"", "/mnt/case"},
      {".", "/mnt/case/."},
      {"a..b/c", "/mnt/case/a..b/c"},
      {"a/../b.pdf", nullptr},
      {"../x", nullptr},
      {"..", nullptr},
      {"a/..", nullptr},
      {"/etc/hosts", nullptr},
      {"//server/share", nullptr},
  };
  for (const auto& c : cases) {
    const auto resolved = resolve_in_case_folder("/mnt/case", c.relative);
    if (c.resolved) {
      ASSERT_TRUE(resolved) << c.relative;
      // Path equality compares components, so for the empty text a result with a trailing slash,
      // "/mnt/case/", would not match "/mnt/case".
      EXPECT_EQ(*resolved, fs::path(c.resolved)) << c.relative;
    } else {
      ASSERT_FALSE(resolved) << c.relative;
      EXPECT_EQ(resolved.error(), outside) << c.relative;
    }
  }
}

class RealContainment : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root);
    test::write_file(root / "a" / "b.pdf", "inside");
    test::write_file(dir / "case2" / "secret.txt", "next door");
    test::write_file(dir / "outside.txt", "outside");
    fs::create_symlink(dir / "outside.txt", root / "escape.txt");
    fs::create_symlink(dir / "case2", root / "next-door");
    fs::create_symlink(root / "a", root / "inner");  // absolute, but inside
    fs::create_symlink("a/b.pdf", root / "relative-link.pdf");
    fs::create_symlink(dir / "nowhere", root / "dangling");
  }
  // Runs both stages in order. The first result is used unchecked, so pass only texts that the
  // text rule accepts.
  Status check(const char* relative) {
    return inside_case_folder(root, *resolve_in_case_folder(root, relative), "file");
  }

  test::TempDir dir{"containment"};
  fs::path root = dir / "case";
};

TEST_F(RealContainment, LinksCountWhereTheyLead) {
  for (const char* inside :
       {"a/b.pdf", "inner/b.pdf", "relative-link.pdf", "a/./b.pdf", "", "new/file.json", "dangling"}) {
    EXPECT_TRUE(check(inside)) << inside;
  }
  // None of these contains "..", so the first stage lets them through and the links alone give
  // them away. next-door/new.json doesn't exist, yet its folder already leads to case2.
  for (const char* escaping : {"escape.txt", "next-door/secret.txt", "next-door", "next-door/new.json"}) {
    const auto checked = check(escaping);
    ASSERT_FALSE(checked) << escaping;
    EXPECT_EQ(checked.error(), outside) << escaping;
  }
}

TEST_F(RealContainment, ComponentsNotPrefixes) {
  // "case2" begins with "case" but is another folder.
  EXPECT_FALSE(inside_case_folder(root, dir / "case2" / "secret.txt", "file"));
  // The empty component gives the root a trailing slash, which must not alter the comparison.
  EXPECT_FALSE(inside_case_folder(dir / "case" / "", dir / "case2", "file"));
  // A root given through a link is judged by where it leads.
  fs::create_symlink(root, dir / "root-link");
  // The root comes through the link and the file by its real path, so comparing the two as text
  // would fail.
  EXPECT_TRUE(inside_case_folder(dir / "root-link", root / "a" / "b.pdf", "file"));
  EXPECT_TRUE(inside_case_folder(dir / "root-link", dir / "root-link" / "inner" / "b.pdf", "file"));
}

TEST(CasePath, RelativeText) {
  EXPECT_EQ(relative_text("/mnt/case", "/mnt/case/Evidence/report.pdf"), "Evidence/report.pdf");
  EXPECT_EQ(relative_text("/mnt/case/", "/mnt/case/x"), "x");
  // The lone byte E9 is not valid UTF-8 and comes out as the replacement character U+FFFD, the
  // bytes EF BF BD. The result is for display or messages, and may not lead back to the same file.
  EXPECT_EQ(relative_text("/mnt/case", "/mnt/case/caf\xE9.pdf"), "caf\xEF\xBF\xBD.pdf");
  EXPECT_EQ(relative_text("/mnt/case", "/mnt/case2/x").error(), outside);
}

}  // namespace
}  // namespace hv::drive
