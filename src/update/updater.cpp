/*
 * Takes the updater from its settings to an installed package. check_and_install builds an
 * Updater, which carries the key, the running version and the target folder through the later
 * steps, then looks for a newer release and, if asked, downloads and installs it. The steps run in
 * order, and the first failure ends the run, labelled with the stage it came from.
 */
#include "update/updater.h"

#include <chrono>

#include "lib/text.h"
#include "update/fetch.h"
#include "update/install.h"

namespace hv::update {
namespace {

using namespace std::chrono_literals;

// Passed to http_get as the bound on a manifest: 1 << 20 is 1,048,576 bytes. A package gets 1 <<
// 30, which is 1 GiB.
constexpr std::size_t manifest_limit = 1 << 20;
constexpr std::size_t package_limit = std::size_t{1} << 30;

ApiError failure(std::string_view message) { return api_error(0, "update", message); }

// A view that copies nothing, so the string must outlive it and stay unchanged.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The newer release, or nothing when the manifest offers none.
Result<std::optional<Release>> check(HttpClient& http, const Updater& updater) {
  ApiError last = failure("no update endpoint answered");
  // Endpoints are tried in order, and only a failed fetch moves on to the next. The first one that
  // answers decides: a manifest that does not parse ends the check with its error, and one without
  // a newer release ends it with nothing.
  for (const auto& endpoint : updater.endpoints) {
    auto body = http_get(http, endpoint, manifest_limit, 30s);
    if (!body) {
      last = body.error();
      continue;
    }
    auto release = parse_manifest(*body, platform_key());
    if (!release) return fail(release.error());
    if (compare(release->parsed, updater.current) <= 0) return std::optional<Release>{};
    return std::optional<Release>{std::move(*release)};
  }
  return fail(last);
}

// Downloads the package, verifies its signature and installs it.
Status download_and_install(HttpClient& http, const Updater& updater, const Release& release) {
  // Never an older or the same release, whatever the caller holds: an old signed package must not
  // come back.
  if (compare(release.parsed, updater.current) <= 0) {
    return fail(failure(concat("version ", release.version, " is not newer than the running one")));
  }
  // The signature is decoded and parsed before the download, so a malformed one fails without
  // fetching the package.
  const auto signature_file = decode_base64(release.signature);
  if (!signature_file) return fail(failure("the release's signature is not base64"));
  const auto signature = parse_signature(*signature_file);
  if (!signature) return fail(signature.error());
  const auto package = http_get(http, release.url, package_limit, 600s);
  if (!package) return fail(package.error());
  // The bytes verified here are the same ones in memory that are installed next; nothing is
  // fetched or read again in between.
  if (auto verified = verify(updater.key, *signature, bytes_of(*package)); !verified) return verified;
  return install_package(bytes_of(*package), updater.folder, updater.program, release.version);
}

}  // namespace

Result<Updater> make_updater(const UpdaterSettings& settings, std::string_view current_version,
                             const std::filesystem::path& executable) {
  Updater updater;
  // Empty entries are dropped, so a list of only empty strings counts as no endpoint.
  for (const auto& endpoint : settings.endpoints) {
    if (!endpoint.empty()) updater.endpoints.push_back(endpoint);
  }
  if (updater.endpoints.empty()) return fail(failure("no update endpoint is configured"));
  if (settings.pubkey.empty()) return fail(failure("no public key is configured"));
  const auto key_file = decode_base64(settings.pubkey);
  if (!key_file) return fail(failure("the configured public key is not base64"));
  auto key = parse_public_key(*key_file);
  if (!key) return fail(key.error());
  updater.key = *key;
  const auto current = parse_version(current_version);
  if (!current) return fail(failure(concat("the running version `", current_version, "` is not a version")));
  updater.current = *current;
  // For /opt/app/prog the folder is /opt/app and the program is prog.
  updater.folder = executable.parent_path();
  updater.program = executable.filename().string();
  return updater;
}

UpdateOutcome check_and_install(HttpClient& http, const UpdaterSettings& settings, std::string_view current_version,
                                const std::filesystem::path& executable, UpdateAction action) {
  const auto updater = make_updater(settings, current_version, executable);
  if (!updater) return std::unexpected(UpdateFailure{UpdateStage::setup, updater.error()});
  auto release = check(http, *updater);
  if (!release) return std::unexpected(UpdateFailure{UpdateStage::check, release.error()});
  // An empty release ends the run here even for install, so the dereference below always has a
  // release.
  if (action == UpdateAction::check || !*release) return std::move(*release);
  if (auto installed = download_and_install(http, *updater, **release); !installed) {
    return std::unexpected(UpdateFailure{UpdateStage::install, installed.error()});
  }
  return std::move(*release);
}

}  // namespace hv::update
