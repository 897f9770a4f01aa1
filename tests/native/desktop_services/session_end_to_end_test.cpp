// Sign-in, refresh, restore in a later run, and sign-out, with the refresh token in the real keychain.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "build_settings.h"
#include "platform/linux/secret_keychain.h"
#include "support/test_app.h"
#include "support/test_service.h"

namespace hv::linux_shell {
namespace {

// The refresh token that the Secret Service holds for the origin, as another client reads it.
std::string stored_token(const std::string& origin) {
  const std::string command =
      std::string("secret-tool lookup service '") + build::identifier + "' account '" + origin + "' 2>/dev/null";
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
  std::string out;
  std::array<char, 256> buffer{};
  while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
  return out;
}

TEST(RealKeychainSession, SignInRefreshRestoreAndSignOut) {
  SecretKeychain keychain;
  test::TestService service;
  service.set_lifetimes({5});
  std::string refresh_token;
  {
    test::TestApp run(&keychain);
    const Reply signed_in = run.dispatch("auth_sign_in", {{"server", service.origin()}});
    ASSERT_TRUE(signed_in.ok) << signed_in.value.dump();
    const std::string first = stored_token(service.origin());
    EXPECT_TRUE(first.starts_with("rt")) << first;

    // The token has 5 s left: the call refreshes first, and the rotated refresh token replaces the old one.
    const Reply call = run.dispatch("api_request", {{"method", "GET"}, {"path", "/api/v1/echo"}});
    ASSERT_TRUE(call.ok) << call.value.dump();
    EXPECT_EQ(service.count("/api/v1/auth/refresh"), 1u);
    refresh_token = stored_token(service.origin());
    EXPECT_TRUE(refresh_token.starts_with("rt"));
    EXPECT_NE(refresh_token, first);
  }
  {
    test::TestApp later_run(&keychain);
    EXPECT_EQ(later_run.dispatch("auth_restore", {{"server", service.origin()}}).value, true);
    EXPECT_TRUE(later_run.dispatch("api_request", {{"method", "GET"}, {"path", "/api/v1/echo"}}).ok);
    const std::string restored_with = stored_token(service.origin());

    EXPECT_TRUE(later_run.dispatch("auth_sign_out").ok);
    EXPECT_EQ(service.revoked_refresh_tokens(), std::vector<std::string>{restored_with});
    EXPECT_EQ(stored_token(service.origin()), "");
    EXPECT_EQ(later_run.dispatch("auth_restore", {{"server", service.origin()}}).value, false);
  }
}

}  // namespace
}  // namespace hv::linux_shell
