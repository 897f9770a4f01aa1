// The values that one sign-in makes: random texts, the PKCE challenge, the authorize address, and
// reading the redirect's query.
#include <gtest/gtest.h>

#include <set>

#include "lib/form_urlencoded.h"
#include "lib/utf8.h"
#include "server/random_token.h"
#include "server/sign_in.h"

namespace hv {
namespace {

bool base64url_only(const std::string& text) {
  return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_") ==
         std::string::npos;
}

TEST(SignInValues, RandomTokensHaveTheirLengthsAndAlphabet) {
  const std::pair<std::size_t, std::size_t> lengths[] = {{12, 16}, {16, 22}, {64, 86}, {1, 2}, {2, 3}, {3, 4}};
  for (const auto& [bytes, characters] : lengths) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
      const std::string token = random_token(bytes);
      EXPECT_EQ(token.size(), characters) << bytes;
      EXPECT_TRUE(base64url_only(token)) << token;
      seen.insert(token);
    }
    if (bytes >= 12) {
      EXPECT_EQ(seen.size(), 50u) << "repeated tokens of " << bytes << " bytes";
    }
  }
}

TEST(SignInValues, Base64UrlAndTheChallenge) {
  EXPECT_EQ(base64url(""), "");
  EXPECT_EQ(base64url("\xfb\xff\xfe"), "-__-");
  EXPECT_EQ(base64url("\xfb\xff"), "-_8");
  EXPECT_EQ(base64url("f"), "Zg");
  // SHA-256 of the verifier's characters, computed independently.
  const std::string challenge = pkce_challenge("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~");
  EXPECT_EQ(challenge, "ImpiCd8pp4MveCNnbIS7-GXEtB0xF5HMIDoWqvGA5ig");
  EXPECT_EQ(pkce_challenge(random_token(64)).size(), 43u);
}

TEST(SignInValues, TheAuthorizeAddress) {
  EXPECT_EQ(authorize_address("https://service.example", "CHAL-_", "http://127.0.0.1:5123/callback", "st~ate",
                              "Mary's Laptop é"),
            "https://service.example/desktop/authorize?response_type=code&client_id=halvanto-desktop"
            "&code_challenge=CHAL-_&code_challenge_method=S256"
            "&redirect_uri=http%3A%2F%2F127.0.0.1%3A5123%2Fcallback&state=st%7Eate"
            "&device_name=Mary%27s+Laptop+%C3%A9&platform=macos");
}

TEST(SignInValues, DeviceNameDropsOneLocalSuffix) {
  const std::pair<const char*, const char*> cases[] = {{"studio.local", "studio"},
                                                       {"studio.local.local", "studio.local"},
                                                       {"studio", "studio"},
                                                       {".local", ""},
                                                       {"studio.LOCAL", "studio.LOCAL"},
                                                       {"", ""}};
  for (const auto& [host, device] : cases) EXPECT_EQ(device_name(host), device) << host;
  EXPECT_EQ(host_name(), to_utf8_lossy(host_name()));
}

TEST(SignInValues, QueryParameters) {
  const std::string url =
      "http://127.0.0.1/callback?state=a+b&code=x%2By&&flag&state=second&n%61me=v&bad=%FF%zz#code=frag";
  EXPECT_EQ(query_param(url, "state"), "a b");
  EXPECT_EQ(query_param(url, "code"), "x+y");
  EXPECT_EQ(query_param(url, "flag"), "");
  EXPECT_EQ(query_param(url, "name"), "v");
  EXPECT_EQ(query_param(url, "bad"), "\xEF\xBF\xBD%zz");
  EXPECT_EQ(query_param(url, "missing"), std::nullopt);
  EXPECT_EQ(query_param("http://127.0.0.1/callback", "state"), std::nullopt);
  EXPECT_EQ(query_param("http://127.0.0.1/callback?", "state"), std::nullopt);
  EXPECT_EQ(query_param("http://127.0.0.1/callback?error=", "error"), "");
}

TEST(SignInValues, FormEncoding) {
  EXPECT_EQ(form_encode("aZ09*-._ ~/:?&=+%é"), "aZ09*-._+%7E%2F%3A%3F%26%3D%2B%25%C3%A9");
  EXPECT_EQ(form_decode(form_encode("aZ09*-._ ~/:?&=+%é")), "aZ09*-._ ~/:?&=+%é");
}

}  // namespace
}  // namespace hv
