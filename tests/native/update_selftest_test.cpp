// The update self-test, end to end: the program (with a test key) runs under the display, asks a
// loopback manifest server, and reports.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/release_kit.h"
#include "support/release_server.h"
#include "update/install.h"

// POSIX has the program declare this variable itself.
extern char** environ;

namespace hv {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A file that cannot be opened reads as empty text, so a report that was never written fails the
// comparison.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each test runs a copy of the program in a folder of its own, since a successful update replaces
// that folder's files. The root is named after the process and the test, so parallel runs do not
// meet, and holds "app", "home" and later the report.
class UpdateSelfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "the self-test runs the program, which needs a display";
    root = fs::temp_directory_path() / ("hv-selftest-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    folder = root / "app";
    fs::create_directories(folder);
    fs::create_directories(root / "home");
    // The copy keeps the program's file name, under which `offer` also packs the new one.
    program = folder / fs::path(HV_SELFTEST_PROGRAM).filename();
    fs::copy_file(HV_SELFTEST_PROGRAM, program);
    std::ofstream(folder / std::string(update::install_marker)) << R"({"version":"0.1.31"})";
  }
  void TearDown() override { fs::remove_all(root); }

  // A package of the given version, signed by `signer`, offered at the server.
  void offer(const std::string& version, const test::SigningKey& signer) {
    // The package has to be set before the manifest, whose signature is made over these exact
    // bytes. A short script stands for the new program, so that a replaced file is known by its
    // content.
    server.package =
        test::make_zip({{program.filename().string(), {"#!/bin/sh\necho new\n", 0755}},
                        {std::string(update::install_marker), {R"({"version":")" + version + R"("})", 0644}}});
    server.manifest =
        test::manifest_json(version, server.address("/halvanto.zip"), test::base64(signer.sign(server.package)));
  }

  // Runs the program until it ends by itself; answers its exit status.
  int run(const std::string& endpoint, const std::string& report) {
    std::vector<std::string> variables;
    // The child inherits the environment, DISPLAY included, but not the variables that could lead
    // it to the user's own files or change its settings. Its own values for these are added below.
    for (char** entry = environ; *entry; ++entry) {
      const std::string_view text(*entry);
      if (!text.starts_with("HOME=") && !text.starts_with("XDG_") && !text.starts_with("HV_"))
        variables.emplace_back(text);
    }
    variables.push_back("HOME=" + (root / "home").string());
    variables.push_back("HV_UPDATE_SELFTEST=" + report);
    variables.push_back("HV_TEST_UPDATE_ENDPOINT=" + endpoint);
    variables.push_back("HV_TEST_UPDATE_PUBKEY=" + key.public_key_setting());
    // These pointers lead into the strings of `variables`, so nothing may be added to that vector
    // from here on.
    std::vector<char*> envp;
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    // Polling instead of a blocking wait lets a program that hangs fail the test after 60 seconds.
    // An exit status is never negative, so -1 (not started, or ended by a signal) and -2 (killed
    // here) cannot be mistaken for one.
    for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
      if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::this_thread::sleep_for(50ms);
    }
    kill(pid, SIGKILL);
    // The killed child is still waited for, so that it is gone before TearDown removes its folder.
    waitpid(pid, &status, 0);
    return -2;
  }
  // The program is expected to exit with 0 even when the check or the installation fails; the
  // outcome is told by the report alone.
  std::string report_after(const std::string& endpoint) {
    const fs::path report = root / "report.txt";
    EXPECT_EQ(run(endpoint, report.string()), 0);
    return read(report);
  }

  test::ReleaseServer server;
  test::SigningKey key;
  fs::path root, folder, program;
};

TEST_F(UpdateSelfTest, TheSameVersionIsNoUpdate) {
  offer("0.1.31", key);
  EXPECT_EQ(report_after(server.address("/latest.json")), "no update\n");
}

TEST_F(UpdateSelfTest, AnUnreachableEndpointFailsTheCheck) {
  // The test counts on nothing listening at port 1, so that the connection is refused.
  const std::string report = report_after("http://127.0.0.1:1/latest.json");
  // The rest of the line is left open, as it tells the cause of the failure.
  EXPECT_TRUE(report.starts_with("check: ")) << report;
  EXPECT_TRUE(report.ends_with("\n"));
}

TEST_F(UpdateSelfTest, ABadSignatureInstallsNothing) {
  const test::SigningKey stranger;
  // The package and the manifest are in order here; only the signing key differs from the one the
  // program is given.
  offer("0.1.32", stranger);
  const std::string report = report_after(server.address("/latest.json"));
  EXPECT_EQ(report, "install: the package was signed with another key\n");
  EXPECT_EQ(read(folder / std::string(update::install_marker)), R"({"version":"0.1.31"})");
  EXPECT_EQ(fs::file_size(program), fs::file_size(HV_SELFTEST_PROGRAM));
}

TEST_F(UpdateSelfTest, AGoodPackageReplacesTheProgramFiles) {
  offer("0.1.32", key);
  EXPECT_EQ(report_after(server.address("/latest.json")), "installed 0.1.32\n");
  EXPECT_EQ(read(folder / std::string(update::install_marker)), R"({"version":"0.1.32"})");
  EXPECT_EQ(read(program), "#!/bin/sh\necho new\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 3);  // app, home, report
}

TEST_F(UpdateSelfTest, AReportInAMissingFolderIsLostButTheProgramStillEnds) {
  offer("0.1.32", key);
  // The missing folder is not created for the report, yet the update itself goes through, as the
  // marker's new version shows.
  EXPECT_EQ(run(server.address("/latest.json"), (root / "missing" / "report.txt").string()), 0);
  EXPECT_FALSE(fs::exists(root / "missing"));
  EXPECT_EQ(read(folder / std::string(update::install_marker)), R"({"version":"0.1.32"})");
}

}  // namespace
}  // namespace hv
