// The platform tests run with a private set of desktop folders, so that the handlers that GIO finds are
// only the ones a test installs, whatever the machine has.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

int main(int argc, char** argv) {
  char pattern[] = "/tmp/hv-platform-XXXXXX";
  const char* home = ::mkdtemp(pattern);
  if (!home) return 1;
  const std::filesystem::path root(home);
  for (const char* dir : {"data/applications", "config", "system"}) std::filesystem::create_directories(root / dir);
  ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  ::setenv("XDG_DATA_DIRS", (root / "system").c_str(), 1);
  ::setenv("XDG_CONFIG_DIRS", (root / "system").c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  std::filesystem::remove_all(root);
  return status;
}
