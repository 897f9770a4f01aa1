/*
 * Checks which files an asset scope agrees to serve, against a real folder tree with symbolic
 * links built afresh for each test. The scope starts out knowing one temporary root, and a case
 * folder counts after it has been allowed. Paths are judged by where they really lead. The second
 * test covers the plain path comparison on text alone, with no files involved.
 */
#include "lib/asset_scope.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace hv {
namespace {
namespace fs = std::filesystem;

class AssetScopeTest : public ::testing::Test {
 protected:
  // The tree pairs each acceptable place with a near miss: a halvanto-42 folder beside a
  // halvanto-42.pdf file, and case beside case2.
  void SetUp() override {
    fs::create_directories(root / "tmp" / "halvanto-42" / "sub");
    fs::create_directories(root / "tmp" / "other");
    fs::create_directories(root / "case" / "Evidence");
    fs::create_directories(root / "case2");
    for (const auto& file :
         {root / "tmp" / "halvanto-42" / "sub" / "a.pdf", root / "tmp" / "halvanto-42.pdf",
          root / "tmp" / "other" / "b.pdf", root / "case" / "Evidence" / "c.pdf", root / "case2" / "d.pdf"}) {
      std::ofstream(file) << "x";
    }
    fs::create_symlink(root / "case2" / "d.pdf", root / "case" / "Evidence" / "escape.pdf");
    fs::create_symlink(root / "case" / "Evidence" / "c.pdf", root / "tmp" / "halvanto-42" / "link.pdf");
  }
  test::TempDir root{"scope"};
};

TEST_F(AssetScopeTest, TemporaryFoldersAndAllowedCaseFoldersOnRealPaths) {
  AssetScope scope(root / "tmp");
  EXPECT_TRUE(scope.resolve(root / "tmp" / "halvanto-42" / "sub" / "a.pdf"));
  EXPECT_FALSE(scope.resolve(root / "tmp" / "halvanto-42.pdf"));  // a file, not a folder, named halvanto-*
  EXPECT_FALSE(scope.resolve(root / "tmp" / "other" / "b.pdf"));
  EXPECT_FALSE(scope.resolve(root / "case" / "Evidence" / "c.pdf"));
  EXPECT_FALSE(scope.resolve("relative/a.pdf"));
  // The text begins inside halvanto-42, but the two ".." steps climb back to tmp, so it really
  // names tmp/other/b.pdf.
  EXPECT_FALSE(scope.resolve(root / "tmp" / "halvanto-42" / "sub" / ".." / ".." / "other" / "b.pdf"));

  // The same c.pdf was refused above, so its acceptance below can come from nothing but this call.
  scope.allow_folder(root / "case");
  EXPECT_EQ(scope.resolve(root / "case" / "Evidence" / "c.pdf"), fs::canonical(root / "case" / "Evidence" / "c.pdf"));
  EXPECT_FALSE(scope.resolve(root / "case2" / "d.pdf"));                   // "/case" does not hold "/case2"
  EXPECT_FALSE(scope.resolve(root / "case" / "Evidence" / "escape.pdf"));  // a link that points outside
  EXPECT_FALSE(scope.resolve(root / "case" / "Evidence"));                 // folders are not served
  EXPECT_TRUE(scope.resolve(root / "tmp" / "halvanto-42" / "link.pdf"));   // its target is in scope
}

TEST(IsWithin, ComparesComponents) {
  EXPECT_TRUE(is_within("/mnt/case", "/mnt/case"));
  EXPECT_TRUE(is_within("/mnt/case", "/mnt/case/a/b"));
  EXPECT_TRUE(is_within("/mnt/case/", "/mnt/case/a"));
  EXPECT_FALSE(is_within("/mnt/case", "/mnt/case2"));
  // Containment runs one way: a parent is not within its child.
  EXPECT_FALSE(is_within("/mnt/case", "/mnt"));
  EXPECT_FALSE(is_within("/mnt/case", "/other/case"));
}

}  // namespace
}  // namespace hv
