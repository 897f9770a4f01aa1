/*
 * Checks the assets built into the program: that the script hashes match the script bytes, and
 * that lookup and content types go by path. The hash is computed here afresh with OpenSSL, so a
 * script changed without its listed hash makes the test fail.
 */
#include "app/assets.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>

#include "app/embedded_assets.h"

namespace hv {
namespace {

std::string policy_hash(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  std::string encoded(64, '\0');
  // The 32 digest bytes become 44 Base64 characters plus a closing NUL, which fits in the 64
  // reserved. The returned length leaves the NUL out, so the resize drops it.
  encoded.resize(
      static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), digest, length)));
  return "'sha256-" + encoded + "'";
}

TEST(Assets, EveryScriptHashesToItsPolicyHash) {
  const auto& hashes = embedded::script_hashes();
  std::size_t scripts = 0;
  for (const auto& asset : embedded::assets()) {
    if (!asset.path.ends_with(".js")) continue;
    ++scripts;
    const auto bytes = find_asset(asset.path);
    ASSERT_TRUE(bytes) << asset.path;
    const std::string hash = policy_hash(*bytes);
    // 8 characters for the opening quote and "sha256-", 44 of Base64 and the closing quote make
    // 53.
    EXPECT_EQ(hash.size(), 53u);
    EXPECT_NE(std::find(hashes.begin(), hashes.end(), hash), hashes.end()) << asset.path;
  }
  // Equal counts catch a listed hash that no longer belongs to a script.
  EXPECT_EQ(scripts, hashes.size());
  // Without this, an empty asset list and an empty hash list would pass.
  EXPECT_GT(scripts, 0u);
}

TEST(Assets, LookupIsByExactPathWithoutQuery) {
  const auto page = find_asset("/index.html");
  ASSERT_TRUE(page);
  EXPECT_NE(page->find("<div id=\"root\"></div>"), std::string::npos);
  EXPECT_EQ(find_asset("/index.html?view=newcase"), page);
  EXPECT_FALSE(find_asset("/favicon.ico"));
  EXPECT_FALSE(find_asset("index.html"));
  EXPECT_FALSE(find_asset("/INDEX.HTML"));
  EXPECT_FALSE(find_asset("/"));
}

TEST(Assets, PagesNameEveryScriptHash) {
  EXPECT_EQ(script_hashes_for("/index.html"), embedded::script_hashes());
  EXPECT_EQ(mime_type_for("/index.html"), "text/html");
  EXPECT_EQ(mime_type_for("/assets/index-1.js"), "text/javascript");
  EXPECT_EQ(mime_type_for("/brand/logo.svg"), "image/svg+xml");
}

}  // namespace
}  // namespace hv
