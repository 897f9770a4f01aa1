// Installing a verified package: the program folder is replaced whole. The package (a zip of the
// folder's files) is unpacked into a new folder beside the installed one, checked, and swapped in with
// one rename; the old folder stays untouched until then, and is deleted after.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "lib/api_error.h"

namespace hv::update {

// The file that marks a folder as an installed program folder, holding {"version": "..."}. A package
// carries it too, so its version is covered by the package's signature.
inline constexpr std::string_view install_marker = "halvanto-install.json";

// `program` is the executable's file name, which the package must hold; `version` is the release's.
Status install_package(std::span<const std::uint8_t> package, const std::filesystem::path& folder,
                       std::string_view program, std::string_view version);

}  // namespace hv::update
