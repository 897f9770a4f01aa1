// The blocking parts of `drive_read`, `drive_write` and `drive_fingerprint`. Each takes the case
// folder's root and a path already resolved inside it, and checks on the disk that the path's real
// location is inside the folder before it touches the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lib/api_error.h"

namespace hv::drive {

// The whole file as UTF-8 text; nothing when there is no file. Content that is not UTF-8 is "file".
Result<std::optional<std::string>> read_case_text(const std::filesystem::path& root, const std::filesystem::path& path);

// The sibling that a write goes to first: the target with its extension replaced by "partial" (a target
// whose extension is "partial" already gets ".partial" added instead, so that it is never its own sibling).
std::filesystem::path partial_sibling(const std::filesystem::path& target);

// Creates the target's folders below the root, writes `text` into the partial sibling, flushes it to
// the disk and renames it over the target, so the target holds the old text or the new one and never
// a mix. A root that is not there is "offline": writing would make a stand-in folder in its place (on
// the empty mount point of a network drive, say) that the real one later hides. A pipe or device at
// the sibling's name is "drive" at once, never waited on; a sibling that cannot be written whole is
// removed; only a failed rename leaves it. Other failures: "drive" with the system's text.
Status write_case_file(const std::filesystem::path& root, const std::filesystem::path& target, std::string_view text);

// `sha256_file_hex` of the file; "missing" (404) when there is none.
Result<std::string> fingerprint_case_file(const std::filesystem::path& root, const std::filesystem::path& path);

}  // namespace hv::drive
