// The process entry: the Linux window shell and file manager, handed to the program's run function.
#include "lib/startup.h"
#include "platform/linux/file_manager.h"
#include "platform/linux/linux_shell.h"

int main(int argc, char** argv) {
  auto builder = hv::linux_shell::make_builder(argc, argv);
  hv::linux_shell::FileManagerRevealer revealer;
  hv::run(*builder, revealer);
}
