/*
 * Checks what build_config grants and the page policy made from it: which window labels may call
 * which service commands, and how script hashes enter the policy text.
 */
#include "app/grants.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(Grants, WindowsOfTheFivePatternsOnly) {
  const Capability capability = build_config().capability;
  // "case-" passes with nothing after its dash, so the part behind the prefix may be empty.
  for (const char* label : {"main", "case-m1", "case-", "item-m1-evidence-E-12", "newcase", "prefs"}) {
    EXPECT_TRUE(service_granted(capability, label, "dialog", "open")) << label;
  }
  // "mains" and "prefs2" show that plain names must match whole, and "Case-m1" that letter case
  // counts.
  for (const char* label : {"other", "mains", "prefs2", "Case-m1", "automation-1", ""}) {
    EXPECT_FALSE(service_granted(capability, label, "dialog", "open")) << label;
    EXPECT_FALSE(service_granted(capability, label, "event", "listen")) << label;
  }
}

TEST(Grants, ProcessMayRestartButNeverExit) {
  const Capability capability = build_config().capability;
  EXPECT_TRUE(service_granted(capability, "main", "process", "relaunch"));
  EXPECT_FALSE(service_granted(capability, "main", "process", "exit"));
  EXPECT_FALSE(service_granted(capability, "main", "shell", "execute"));
}

TEST(Config, PolicyIsTheNineDirectivesJoined) {
  const AppConfig config = build_config();
  const std::string policy = page_policy(config, {});
  // The exact length also catches changes in the middle directives, which the two checks below do
  // not read.
  EXPECT_EQ(policy.size(), 343u);
  EXPECT_TRUE(policy.starts_with("default-src 'self'; img-src 'self' data: blob: asset: http://asset.localhost; "));
  EXPECT_TRUE(policy.ends_with("; connect-src 'self' ipc: http://ipc.localhost"));
  EXPECT_EQ(page_policy(config, {"'sha256-a'", "'sha256-b'"}).find("script-src 'self' 'sha256-a' 'sha256-b';") !=
                std::string::npos,
            true);
  EXPECT_EQ(config.main_window.label, "main");
  EXPECT_EQ(config.main_window.url, "index.html");
  EXPECT_EQ(config.identity.version, "0.1.31");
}

}  // namespace
}  // namespace hv
