// The program with its updater pointed elsewhere, for the update self-test's tests: the endpoint and
// public key come from HV_TEST_UPDATE_ENDPOINT and HV_TEST_UPDATE_PUBKEY, so a test can sign with a key
// of its own. The product's program always uses the build settings.
#include <cstdlib>

#include "app/startup.h"
#include "platform/linux/file_manager.h"
#include "platform/linux/gio_opener.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/secret_keychain.h"

int main(int argc, char** argv) {
  auto builder = hv::linux_shell::make_builder(argc, argv);
  hv::linux_shell::FileManagerRevealer revealer;
  hv::linux_shell::SecretKeychain keychain;
  hv::linux_shell::GioOpener opener;
  hv::run(*builder, {revealer, keychain, opener}, [](hv::AppConfig& config) {
    const char* endpoint = std::getenv("HV_TEST_UPDATE_ENDPOINT");
    const char* pubkey = std::getenv("HV_TEST_UPDATE_PUBKEY");
    config.updater.endpoints = {endpoint ? endpoint : ""};
    config.updater.pubkey = pubkey ? pubkey : "";
  });
}
