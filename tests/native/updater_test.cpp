/*
 * Tests the updater from its parts up to a whole check: version order, the manifest, signatures,
 * addresses, fetching from loopback servers, settings and the replacement of an installed folder.
 * Most calls give either a value or an error, and the tests compare error messages to see which
 * rule refused the input. Keys, certificates and packages are made while the tests run. The
 * installation tests work below one temporary root, where the number of entries shows whether
 * anything was left beside the program's folder.
 */
#include "update/updater.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "server/curl_http_client.h"
#include "server/root_certificates.h"
#include "support/release_kit.h"
#include "support/release_server.h"
#include "support/temp_dir.h"
#include "support/tls_files.h"
#include "update/fetch.h"
#include "update/install.h"
#include "update/manifest.h"
#include "update/minisign.h"
#include "update/version.h"

namespace hv::update {
namespace {
namespace fs = std::filesystem;

// The span only borrows the text, which must outlive it. A temporary string passed within a call
// lasts until that call is over.
std::span<const std::uint8_t> bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A missing file reads as empty text rather than as an error.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(UpdateVersions, OrderAsSemanticVersions) {
  // Numbers compare by value, so 9 comes before 10, in pre-release parts as well. A pre-release
  // comes before its release, a numeric part before a word, and a shorter list before a longer one
  // that starts the same. A leading "v" is dropped.
  const std::pair<const char*, const char*> ascending[] = {
      {"0.1.31", "0.1.32"},    {"0.1.9", "0.1.10"},     {"0.9.0", "0.10.0"},
      {"1.0.0-rc.1", "1.0.0"}, {"1.0.0-2", "1.0.0-10"}, {"1.0.0-alpha", "1.0.0-alpha.1"},
      {"1.0.0-9", "1.0.0-a"},  {"v0.1.31", "0.2.0"},
  };
  for (const auto& [older, newer] : ascending) {
    const auto a = parse_version(older);
    const auto b = parse_version(newer);
    ASSERT_TRUE(a && b) << older << " " << newer;
    EXPECT_EQ(compare(*a, *b), std::strong_ordering::less) << older << " < " << newer;
    // Asking the other way round catches a comparison that would answer "less" whatever it is
    // given.
    EXPECT_EQ(compare(*b, *a), std::strong_ordering::greater) << newer << " > " << older;
  }
  // Build metadata after the plus sign has no part in the order.
  EXPECT_EQ(compare(*parse_version("0.1.31"), *parse_version("0.1.31+build.7")), std::strong_ordering::equal);
  // Refused are too few or too many numbers, leading zeros, empty pre-release parts, spaces and
  // signs.
  for (const char* bad : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.2.x", "1.2.3-", "1.2.3-a..b", " 1.2.3", "1.2.-3"}) {
    EXPECT_FALSE(parse_version(bad)) << '"' << bad << '"';
  }
}

TEST(UpdateManifest, ReadsTheReleaseForThisPlatform) {
  const auto release = parse_manifest(test::manifest_json("v0.1.32", "https://h/p.zip", "c2ln"), platform_key());
  ASSERT_TRUE(release) << release.error().message;
  // The manifest says "v0.1.32"; the release carries the version without its "v".
  EXPECT_EQ(release->version, "0.1.32");
  EXPECT_EQ(release->url, "https://h/p.zip");
  EXPECT_EQ(release->signature, "c2ln");
  EXPECT_EQ(release->notes, "Fixes.");
  EXPECT_EQ(release->pub_date, "2025-01-02T03:04:05Z");

  // The cases follow the order of the checks: the JSON object, the version, the platforms, then
  // the entry for this platform. The third has an empty platform list too, but the version is what
  // gets reported. The last holds wherever the tests run on a platform other than the one it
  // lists.
  const std::pair<const char*, const char*> broken[] = {
      {"[]", "the release manifest is not a JSON object"},
      {R"({"platforms":{}})", "the release manifest has no version"},
      {R"({"version":"next","platforms":{}})", "the release manifest has a version that is not one: `next`"},
      {R"({"version":"0.2.0"})", "the release manifest lists no platforms"},
      {R"({"version":"0.2.0","platforms":{"darwin-aarch64":{"url":"u","signature":"s"}}})",
       "the release manifest has no package for "},
  };
  for (const auto& [text, message] : broken) {
    const auto parsed = parse_manifest(text, platform_key());
    ASSERT_FALSE(parsed) << text;
    // Only the start is compared, because the last message goes on after the text given here.
    EXPECT_TRUE(parsed.error().message.starts_with(message)) << parsed.error().message;
    EXPECT_EQ(parsed.error().code, "update");
  }
}

TEST(UpdateSignatures, OnlyThePreHashedFormWithTheRightKeyAndCommentVerifies) {
  const test::SigningKey key;
  const test::SigningKey other;
  const std::string package = "PK package bytes";
  const auto public_key = parse_public_key(key.public_key_file());
  ASSERT_TRUE(public_key);
  EXPECT_EQ(test::base64(key.public_key_file()).size(), key.public_key_setting().size());

  // Gives "ok" or the message of the first step that fails, parsing or verifying, so one line per
  // case tells where it was refused.
  auto check = [&](const std::string& signature_file, const std::string& content) {
    const auto signature = parse_signature(signature_file);
    if (!signature) return signature.error().message;
    const auto verified = verify(*public_key, *signature, bytes(content));
    return verified ? std::string("ok") : verified.error().message;
  };
  EXPECT_EQ(check(key.sign(package), package), "ok");
  EXPECT_EQ(check(key.sign(package), package + "x"), "the package's signature does not verify");
  // The last argument asks for a signature over the package itself instead of over its hash. It is
  // refused although the key is right.
  EXPECT_EQ(check(key.sign(package, "timestamp:1", true), package),
            "the package is signed in the legacy unhashed form, which is refused");
  // A minisign signature names its key by an id, so a foreign key gets a message of its own and is
  // not taken for a changed package.
  EXPECT_EQ(check(other.sign(package), package), "the package was signed with another key");

  // A trusted comment changed after signing breaks the global signature.
  std::string forged = key.sign(package, "timestamp:1700000000\tfile:old.zip");
  // Both names have seven characters, so the signature file keeps its layout, and the signature
  // over the package still holds.
  forged.replace(forged.find("old.zip"), 7, "new.zip");
  EXPECT_EQ(check(forged, package), "the signature's trusted comment does not verify");

  EXPECT_EQ(check("untrusted comment: x\nRWQ=\n", package), "the signature is not a minisign signature");
  EXPECT_FALSE(parse_public_key("RWQ\n"));
  // Three characters without padding are no whole base64 group of four.
  EXPECT_FALSE(decode_base64("abc"));
  EXPECT_EQ(*decode_base64("aGk="), "hi");
}

TEST(UpdateAddresses, HttpsOrPlainHttpOnLoopback) {
  for (const char* good :
       {"https://app.example/desktop/latest.json", "http://127.0.0.1:8080/latest.json", "http://localhost/x"}) {
    EXPECT_TRUE(check_address(good)) << good;
  }
  // A loopback host does not make other schemes acceptable, and an address without a scheme is
  // refused as well.
  for (const char* bad :
       {"http://app.example/latest.json", "ftp://127.0.0.1/x", "file:///etc/passwd", "latest.json", ""}) {
    EXPECT_FALSE(check_address(bad)) << bad;
  }
}

// The updater asks through the program's HTTP client: only the client's roots are trusted, plain http
// only on loopback, and a redirect leads on only to https.
TEST(UpdateFetch, TrustsOnlyTheClientsRootsAndFollowsRedirectsOnlyToHttps) {
  const test::TempDir folder("update-tls");
  const test::TlsFiles tls = test::make_self_signed(folder.path());
  test::ReleaseServer secure(tls.certificate_file.string(), tls.key_file.string());
  test::ReleaseServer plain;
  // Both servers offer the same release, so a different outcome can only come from the way the
  // manifest was reached.
  secure.manifest = plain.manifest = test::manifest_json("0.1.32", secure.address("/halvanto.zip"), "c2ln");
  plain.redirects = {{"/redirect/secure", secure.address("/latest.json")},
                     {"/redirect/plain", plain.address("/latest.json")}};
  // This client has the program's own roots, which do not include the certificate just made. The
  // next one has that certificate as its only root.
  CurlHttpClient built_in(root_certificates());
  CurlHttpClient trusting(tls.certificate_pem);
  const test::SigningKey key;

  struct Case {
    HttpClient& http;
    std::string endpoint;
    std::string outcome;  // the offered version, or a part of the check's error
  };
  // The first two cases differ only in the client's roots. The third shows that plain http on
  // loopback needs no fitting root. In the last two the plain server redirects: the step to https
  // is followed, while the one to http is not, and its status 302 becomes the error.
  const Case cases[] = {
      {built_in, secure.address("/latest.json"), "certificate"},
      {trusting, secure.address("/latest.json"), "0.1.32"},
      {built_in, plain.address("/latest.json"), "0.1.32"},
      {trusting, plain.address("/redirect/secure"), "0.1.32"},
      {trusting, plain.address("/redirect/plain"), "answered with the status 302"},
  };
  for (const auto& [http, endpoint, outcome] : cases) {
    const UpdaterSettings settings{{endpoint}, key.public_key_setting(), ""};
    // The action ends with the check, so nothing is downloaded or installed and the program's path
    // need not exist.
    const auto found = check_and_install(http, settings, "0.1.31", "/opt/halvanto/halvanto", UpdateAction::check);
    if (outcome == "0.1.32") {
      ASSERT_TRUE(found) << endpoint << ": " << found.error().error.message;
      // The outer value says that the check went through, the inner one that it found a newer
      // version than 0.1.31.
      ASSERT_TRUE(*found) << endpoint;
      EXPECT_EQ((*found)->version, outcome) << endpoint;
    } else {
      ASSERT_FALSE(found) << endpoint;
      EXPECT_EQ(found.error().stage, UpdateStage::check) << endpoint;
      EXPECT_NE(found.error().error.message.find(outcome), std::string::npos) << found.error().error.message;
    }
  }
}

TEST(UpdateSettings, AnUpdaterNeedsAnEndpointAndAValidKey) {
  const test::SigningKey key;
  const UpdaterSettings good{{"https://h/latest.json"}, key.public_key_setting(), "passive"};
  const auto updater = make_updater(good, "0.1.31", "/opt/halvanto/halvanto");
  ASSERT_TRUE(updater);
  // The program's path is split in two: the folder that an update replaces and the file name that
  // a package must contain.
  EXPECT_EQ(updater->folder, "/opt/halvanto");
  EXPECT_EQ(updater->program, "halvanto");
  // Each of these settings has a single thing wrong, so the expected message does not depend on
  // which check runs first.
  EXPECT_EQ(make_updater({{}, key.public_key_setting(), ""}, "0.1.31", "/x/y").error().message,
            "no update endpoint is configured");
  EXPECT_EQ(make_updater({{"https://h"}, "", ""}, "0.1.31", "/x/y").error().message, "no public key is configured");
  // The text is valid base64, so it gets past the decoding and is refused for its content.
  EXPECT_EQ(make_updater({{"https://h"}, test::base64("nonsense"), ""}, "0.1.31", "/x/y").error().message,
            "the public key is not a minisign key");
}

// The root holds the "app" folder and nothing else. An unpacking folder or a backup left behind by
// an installation would therefore show up as a second entry.
class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("hv-install-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    folder = root / "app";
    fs::create_directories(folder);
    write(folder / "halvanto", "old program");
    write(folder / std::string(install_marker), R"({"version":"0.1.31"})");
  }
  void TearDown() override { fs::remove_all(root); }
  static void write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
  }

  // `emplace` leaves an existing entry alone, so a test that passes its own program or marker in
  // `extra` keeps it.
  std::string package(const std::string& version, std::map<std::string, test::PackageFile> extra = {}) {
    extra.emplace("halvanto", test::PackageFile{"new program", 0755});
    extra.emplace(std::string(install_marker), test::PackageFile{R"({"version":")" + version + R"("})", 0644});
    return test::make_zip(extra);
  }
  void expect_untouched() {
    EXPECT_EQ(read(folder / "halvanto"), "old program");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);  // nothing left beside it
  }

  fs::path root, folder;
};

TEST_F(InstallTest, ReplacesTheFolderWholeAndKeepsModes) {
  // The new package lacks this file, so its absence afterwards proves that the folder was swapped
  // and not merged.
  write(folder / "stale.txt", "from the old version");
  const std::string zip = package("0.1.32", {{"share/notes.txt", {"hello", 0644}}});
  ASSERT_TRUE(install_package(bytes(zip), folder, "halvanto", "0.1.32"));
  EXPECT_EQ(read(folder / "halvanto"), "new program");
  EXPECT_EQ(read(folder / "share/notes.txt"), "hello");
  EXPECT_FALSE(fs::exists(folder / "stale.txt"));
  // The mode 0755 is stored in the zip, and without its execute bit the new program could not be
  // started.
  EXPECT_EQ(fs::status(folder / "halvanto").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST_F(InstallTest, RefusesBadPackagesAndLeavesTheOldFolderIntact) {
  // In turn: no archive, a marker whose version differs from the offered one, a marker without a
  // program, and entries that climb out of the folder or have an absolute path.
  const std::pair<std::string, std::string> cases[] = {
      {"not a zip", "the package is not a zip archive"},
      {package("0.1.20"), "the package holds version 0.1.20, not the offered 0.1.32"},
      {test::make_zip({{std::string(install_marker), {R"({"version":"0.1.32"})", 0644}}}),
       "the package has no program `halvanto`"},
      {package("0.1.32", {{"../escape", {"x", 0644}}}), "the package's entry `../escape` leaves its folder"},
      {package("0.1.32", {{"/etc/passwd", {"x", 0644}}}), "the package's entry `/etc/passwd` leaves its folder"},
  };
  // All cases share one folder, so each refusal must leave it as it was for the next case to mean
  // anything.
  for (const auto& [zip, message] : cases) {
    const auto installed = install_package(bytes(zip), folder, "halvanto", "0.1.32");
    ASSERT_FALSE(installed) << message;
    EXPECT_TRUE(installed.error().message.starts_with(message)) << installed.error().message;
    expect_untouched();
  }
  // This is where "../escape" would land if it were unpacked in a folder directly below the root.
  EXPECT_FALSE(fs::exists(root / "escape"));
}

TEST_F(InstallTest, OnlyAnInstalledProgramFolderIsReplaced) {
  // The package itself is good; only the missing marker in the target folder can be the reason for
  // the refusal. This keeps a wrong path from costing the user some other folder.
  fs::remove(folder / std::string(install_marker));
  const auto installed = install_package(bytes(package("0.1.32")), folder, "halvanto", "0.1.32");
  ASSERT_FALSE(installed);
  EXPECT_EQ(installed.error().message,
            folder.string() + " is not an installed program folder (it has no halvanto-install.json)");
  expect_untouched();
}

}  // namespace
}  // namespace hv::update
