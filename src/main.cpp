// The process entry: the Linux window shell, file manager, keychain and opener, handed to the program's
// run function.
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
  hv::run(*builder, {revealer, keychain, opener});
}
