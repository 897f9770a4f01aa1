// Where a path given relative to a case folder lies, and whether it stays inside the folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "lib/api_error.h"

namespace hv::drive {

// The containment rule on the path's text, before anything is touched: a leading "/", a root or ".."
// anywhere refuses the whole path ("bad_path"); "." and names pass. The answer is `relative_path`
// joined to `root` as it was given; an empty one is the root itself.
Result<std::filesystem::path> resolve_in_case_folder(const std::filesystem::path& root, std::string_view relative_path);

// The containment rule on the disk: the real path of `path` (links followed as far as they exist) must
// lie inside the real path of `root`, compared component by component, else "bad_path". A link inside
// the folder that points elsewhere is thus refused. When the disk cannot say, the system's error comes
// back with the caller's `code`.
Status inside_case_folder(const std::filesystem::path& root, const std::filesystem::path& path, std::string_view code);

// `path` below `base` as "/"-joined components, each turned into UTF-8 (bytes that are not valid
// replaced by U+FFFD); "bad_path" when `path` does not lie below `base`.
Result<std::string> relative_text(const std::filesystem::path& base, const std::filesystem::path& path);

}  // namespace hv::drive
