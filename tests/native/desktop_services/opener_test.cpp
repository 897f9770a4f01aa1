// The GIO opener against a handler installed for the test: the address arrives as one argument,
// untouched, without a shell, and the call does not wait for the handler to end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/linux/gio_opener.h"

namespace hv::linux_shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path data_home() { return std::getenv("XDG_DATA_HOME"); }

// A "browser" that writes its argument count and arguments to `args`, then stays open a while.
fs::path install_handler() {
  const fs::path folder = data_home() / "browser";
  fs::create_directories(folder);
  const fs::path program = folder / "record";
  std::ofstream(program)
      << "#!/bin/sh\nexec >/dev/null 2>&1\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
         "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\nsleep 5\n";
  fs::permissions(program, fs::perms::owner_all);
  std::ofstream(data_home() / "applications" / "hv-test-browser.desktop")
      << "[Desktop Entry]\nType=Application\nName=Test Browser\nExec=" << program.string()
      << " %u\nMimeType=x-scheme-handler/https;x-scheme-handler/http;\nNoDisplay=true\n";
  std::ofstream(fs::path(std::getenv("XDG_CONFIG_HOME")) / "mimeapps.list")
      << "[Default Applications]\nx-scheme-handler/https=hv-test-browser.desktop\n"
         "x-scheme-handler/http=hv-test-browser.desktop\n";
  return folder / "args";
}

TEST(GioOpener, HandsTheAddressToTheDefaultHandlerAsOneArgument) {
  const fs::path args = install_handler();
  const fs::path marker = data_home() / "shell-ran";
  const std::string address = "https://service.example/desktop/authorize?a=1&b=$(touch%20" + marker.string() +
                              ")&c=';touch " + marker.string() + ";'";
  GioOpener opener;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(opener.open(address), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4s) << "the opener waited for the browser";

  for (int i = 0; i < 100 && !fs::exists(args); ++i) std::this_thread::sleep_for(50ms);
  std::ifstream in(args);
  const std::string recorded{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(recorded, "1\n" + address + "\n");
  EXPECT_FALSE(fs::exists(marker));
}

TEST(GioOpener, WithoutAHandlerItSaysWhy) {
  GioOpener opener;
  const auto failed = opener.open("https://service.example/");
  ASSERT_TRUE(failed);
  EXPECT_FALSE(failed->empty());
}

}  // namespace
}  // namespace hv::linux_shell
