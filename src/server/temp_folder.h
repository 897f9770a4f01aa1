// The per-process temporary folder: "halvanto-" and the process id, in the system temporary directory.
// It holds files fetched from the service for viewing and is deleted at sign-out and at exit.
#pragma once

#include <filesystem>
#include <string_view>

#include "lib/api_error.h"

namespace hv {

// The folder's path; nothing is created.
std::filesystem::path app_temp_dir();

// Writes `content` as a new file `name` in the folder, creating the folder first (mode 0700) when it is
// missing. An existing folder is used only when it is a directory of this user's and not a link,
// since the system temporary directory is shared with every other user. No half-written file stays.
// Failure: ApiError 0, "cache", the reason.
Result<std::filesystem::path> write_temp_file(std::string_view name, std::string_view content);

// Deletes the folder and everything in it when it is this user's own directory; errors are ignored.
void clear_app_temp_dir();

}  // namespace hv
