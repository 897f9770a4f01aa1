// The Secret Service keychain, for real: the test run's own unlocked gnome-keyring on its own session
// bus (scripts/run-tests.sh). Each test uses a service name of its own, so tests never see each other's
// items.
#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/linux/glib_ptr.h"
#include "platform/linux/secret_keychain.h"
#include "server/keychain_entry.h"
#include "support/test_app.h"

namespace hv::linux_shell {
namespace {

// The process id keeps runs apart, and the test's name keeps tests within one run apart.
std::string test_service_name() {
  return "com.brivan.qor.desktop.test." + std::to_string(::getpid()) + "." +
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// What `secret-tool` (another Secret Service client) finds for the attributes, or "" when nothing.
std::string lookup_elsewhere(const std::string& service, const std::string& account) {
  // Both values stand in single quotes for the shell, so neither may contain one.
  const std::string command = "secret-tool lookup service '" + service + "' account '" + account + "' 2>/dev/null";
  // Closes the pipe on each way out. When popen fails the pointer is null, pclose is not called
  // and the loop below reads nothing.
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
  std::string out;
  std::array<char, 256> buffer{};
  while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
  return out;
}

// The secret, "(none)", or "failed: " and the reason.
std::string secret_of(SecretKeychain& keychain, const std::string& service, const std::string& account) {
  // Two layers to unwrap: the outer one says whether the keychain could be asked, the inner one
  // whether it holds an item.
  const auto found = keychain.find(service, account);
  if (!found) return "failed: " + found.error();
  return found->value_or("(none)");
}

TEST(SecretKeychain, StoresFindsReplacesAndRemovesItems) {
  SecretKeychain keychain;
  const std::string service = test_service_name();
  const std::string account = "https://service.example:8443";
  ASSERT_EQ(secret_of(keychain, service, account), "(none)") << "nothing there yet";

  const auto first = keychain.store(service, account, "rt-first");
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ(secret_of(keychain, service, account), "rt-first");
  // Asking through another program shows that the item really reached the service under these
  // attribute names, rather than being remembered by the keychain object.
  EXPECT_EQ(lookup_elsewhere(service, account), "rt-first");

  ASSERT_TRUE(keychain.store(service, account, "rt-second.Grüße"));
  EXPECT_EQ(secret_of(keychain, service, account), "rt-second.Grüße");
  // A second account under the same service, to show below that removal takes the account into
  // account and leaves this item alone.
  ASSERT_TRUE(keychain.store(service, "https://other.example", "rt-other"));

  ASSERT_TRUE(keychain.remove(service, account));
  EXPECT_EQ(secret_of(keychain, service, account), "(none)");
  EXPECT_EQ(lookup_elsewhere(service, account), "");
  EXPECT_EQ(secret_of(keychain, service, "https://other.example"), "rt-other");
  EXPECT_TRUE(keychain.remove(service, account)) << "removing a missing item is no failure";
  ASSERT_TRUE(keychain.remove(service, "https://other.example"));
}

TEST(SecretKeychain, WithoutASecretServiceEveryCallFailsWithAReason) {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied because the setenv below may invalidate the text that getenv returned. Afterwards the
  // pointer serves just to tell whether there was a value to restore.
  const std::string saved = bus ? bus : "";
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/hv-no-bus", 1);
  // Created after the address is changed, so it starts out with no bus to reach.
  SecretKeychain keychain;
  const auto found = keychain.find("com.brivan.qor.desktop", "https://service.example");
  ASSERT_FALSE(found);
  EXPECT_TRUE(found.error().starts_with("The keychain is not available: ")) << found.error();
  EXPECT_FALSE(keychain.store("com.brivan.qor.desktop", "https://service.example", "rt"));
  EXPECT_FALSE(keychain.remove("com.brivan.qor.desktop", "https://service.example"));

  // As the session sees it: the "keychain" error, with the reason.
  test::TestApp t(&keychain);
  const auto stored = keychain_get(t.app, "https://service.example");
  ASSERT_FALSE(stored);
  EXPECT_EQ(stored.error().status, 0);
  EXPECT_EQ(stored.error().code, "keychain");
  // The reason must arrive unchanged, so it is compared with the one the keychain gave directly.
  EXPECT_EQ(stored.error().message, found.error());
  if (bus) ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
}

// Needs a keyring of its own, since it locks it: tests/native/desktop_services/with_own_keyring.sh gives one.
TEST(SecretKeychain, ALockedKeyringIsAFailureAndNeverAPrompt) {
  if (!std::getenv("HV_OWN_KEYRING")) GTEST_SKIP() << "runs only in a keyring of its own";
  SecretKeychain keychain;
  const std::string service = test_service_name();
  // Must come before the locking: the search below needs an existing item that it can't open, as
  // otherwise "(none)" would be a fair answer.
  ASSERT_TRUE(keychain.store(service, "https://service.example", "rt-locked-away"));

  GError* error = nullptr;
  // Locking goes through libsecret directly, outside the class under test, which then meets a
  // keyring locked by someone else.
  const GObjectPtr<SecretService> secrets(secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, &error));
  ASSERT_NE(secrets, nullptr);
  const GObjectList collections(
      g_list_append(nullptr, secret_collection_for_alias_sync(secrets.get(), SECRET_COLLECTION_DEFAULT,
                                                              SECRET_COLLECTION_NONE, nullptr, &error)));
  // The lookup gives null when no default collection exists, and there would be nothing to lock.
  ASSERT_NE(collections->data, nullptr);
  // The call returns how many collections were locked, so at least 1 proves that the checks below
  // run against a locked keyring.
  ASSERT_GE(secret_service_lock_sync(secrets.get(), collections.get(), nullptr, nullptr, &error), 1);

  const std::string locked = "The keychain is locked. Unlock it and try again.";
  EXPECT_EQ(secret_of(keychain, service, "https://service.example"), "failed: " + locked);
  const auto stored = keychain.store(service, "https://service.example", "rt-new");
  const auto removed = keychain.remove(service, "https://service.example");
  // An unexpected success turns into the word "stored", so the failure message shows what happened
  // and error() is not read from a result without one.
  EXPECT_EQ(stored ? "stored" : stored.error(), locked);
  EXPECT_EQ(removed ? "removed" : removed.error(), locked);
}

}  // namespace
}  // namespace hv::linux_shell
