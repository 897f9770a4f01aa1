// Our own updater: asks the configured endpoints for the release manifest, offers a release only when
// it is newer than the running version, and installs its package once the signature verifies against
// the configured public key.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/api_error.h"
#include "server/http_client.h"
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

// What a run of the updater does: only look for a newer release, or also install the one it finds.
enum class UpdateAction { check, install };

// The step a run failed in: setting the updater up, checking, or downloading and installing.
enum class UpdateStage { setup, check, install };

struct UpdateFailure {
  UpdateStage stage;
  ApiError error;
};

// The newer release (installed, for `install`), nothing when there is none, or where and why it failed.
using UpdateOutcome = std::expected<std::optional<Release>, UpdateFailure>;

// One run of the updater, for the pages' updater service and the self-test alike: sets it up from the
// settings, asks for the release manifest and, for `install`, installs the newer release.
UpdateOutcome check_and_install(HttpClient& http, const UpdaterSettings& settings, std::string_view current_version,
                                const std::filesystem::path& executable, UpdateAction action);

}  // namespace hv::update
