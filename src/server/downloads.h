// `api_fetch_file` (into the per-process temporary folder, for viewing) and `api_save_file` (to a file
// that the user chose).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/command.h"

namespace hv {

// The file extension for an answer's content type: the media type before any ";", trimmed, looked up
// exactly (case-sensitive); "bin" for anything else, for a missing header and for one with bytes other
// than visible ASCII and tab.
std::string_view extension_for(std::optional<std::string_view> content_type);

// Downloads the path into a new file of the temporary folder and gives its full path.
Result<std::filesystem::path> fetch_file(App& app, std::string_view path);

// Whether a save may replace a file already at its destination.
enum class Replace { yes, no };

// Downloads the path into `dest` (its folder must exist) and gives the number of bytes written. With
// Replace::no a file already at `dest` is left alone and the save fails with the code "exists".
Result<std::uint64_t> save_file(App& app, std::string_view path, const std::filesystem::path& dest,
                                Replace replace = Replace::yes);

extern const Command api_fetch_file_command;
extern const Command api_save_file_command;

}  // namespace hv
