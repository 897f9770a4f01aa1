// The release manifest: a JSON object with the release's "version", "notes", "pub_date", and under
// "platforms" one entry per platform ("linux-x86_64", ...) with the package's "url" and "signature"
// (base64 of the minisign signature file).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/api_error.h"
#include "update/version.h"

namespace hv::update {

struct Release {
  std::string version;
  Version parsed;
  std::optional<std::string> notes;
  std::optional<std::string> pub_date;
  std::string url;
  std::string signature;
};

// This build's platform key.
std::string_view platform_key();

Result<Release> parse_manifest(std::string_view text, std::string_view platform);

}  // namespace hv::update
