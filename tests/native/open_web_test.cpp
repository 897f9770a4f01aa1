// `open_web`: the service's pages in the browser, under the signed-in server or the default address.
#include <gtest/gtest.h>

#include "build_settings.h"
#include "service_fixture.h"

namespace hv {
namespace {

using OpenWebTest = test::ServiceTest;

// A path must start with a single slash. `help` has none, and `//evil.example/x` would be read by
// a browser as another host. A null path fails earlier, when the arguments are read, and so gets a
// different message. The last check covers all these calls: nothing reached the browser.
TEST_F(OpenWebTest, OnlyPathsOnTheServiceAreOpened) {
  t.browser.set_mode(test::FakeBrowser::Mode::ignore);
  for (const char* path : {"", "https://evil.example/", "//evil.example/x", "help", "\\\\evil.example"}) {
    EXPECT_EQ(t.dispatch("open_web", {{"path", path}}).value, "Only Brivan QOR pages can be opened.") << path;
  }
  EXPECT_EQ(t.dispatch("open_web", {{"path", nullptr}}).value,
            "invalid args `path` for command `open_web`: invalid type: null, expected a string");
  EXPECT_TRUE(t.browser.opened().empty());
}

TEST_F(OpenWebTest, OpensUnderTheDefaultAddressOrTheSignedInServer) {
  t.browser.set_mode(test::FakeBrowser::Mode::ignore);
  // The signed-out call must come before restore_session(), since the session changes the address
  // that paths are put under. The query string is passed on unchanged.
  const Reply signed_out = t.dispatch("open_web", {{"path", "/"}});
  EXPECT_TRUE(signed_out.ok);
  EXPECT_TRUE(signed_out.value.is_null());
  restore_session();
  EXPECT_TRUE(t.dispatch("open_web", {{"path", "/settings/billing?tab=seats"}}).ok);
  EXPECT_EQ(t.browser.opened(), (std::vector<std::string>{std::string(build::default_server) + "/",
                                                          service.origin() + "/settings/billing?tab=seats"}));
}

// The opener's own message becomes the answer's value as a bare string, not an error object.
TEST_F(OpenWebTest, AnOpenerFailureIsThePlainText) {
  t.browser.set_mode(test::FakeBrowser::Mode::fail);
  EXPECT_EQ(t.dispatch("open_web", {{"path", "/help"}}).value, "no program is set to open https addresses");
}

}  // namespace
}  // namespace hv
