// Our own updater: asks the configured endpoints for the release manifest, offers a release only when
// it is newer than the running version, and installs its package once the signature verifies against
// the configured public key.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/api_error.h"
#include "update/manifest.h"
#include "update/minisign.h"
#include "update/updater_settings.h"
#include "update/version.h"

namespace hv::update {

struct Updater {
  std::vector<std::string> endpoints;
  PublicKey key;
  Version current;
  std::filesystem::path folder;  // the installed program folder
  std::string program;           // the executable's file name in it
};

// Fails when the settings name no endpoint or no valid public key.
Result<Updater> make_updater(const UpdaterSettings& settings, std::string_view current_version,
                             const std::filesystem::path& executable);

// The newer release, or nothing when the manifest offers none.
Result<std::optional<Release>> check(const Updater& updater);

// Downloads the package, verifies its signature and installs it.
Status download_and_install(const Updater& updater, const Release& release);

}  // namespace hv::update
