// Opening a file for reading. Anything can sit under a file's name (in a shared case folder, or in
// place of a file being uploaded); a pipe or a device would hold the worker that opens or reads it
// until something else acts, so a file is opened without waiting and read only when it is regular.
#pragma once

#include <filesystem>
#include <optional>

#include "lib/api_error.h"
#include "lib/unique_fd.h"

namespace hv {

// The open file; nothing when there is no file under the name; "file" "Is a directory" for a folder,
// "file" "That isn't a file." for anything else but a regular file, else "file" with the system's text.
Result<std::optional<UniqueFd>> open_for_reading(const std::filesystem::path& path);

}  // namespace hv
