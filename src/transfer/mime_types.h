// The MIME type of a file by its extension, for both kinds of upload.
#pragma once

#include <filesystem>
#include <string_view>

namespace hv {

// The extension is what follows the last dot of the last path component (a name whose only dot
// is its first character has none), compared with its ASCII letters in lower case. Unknown, missing
// or not UTF-8: "application/octet-stream".
std::string_view mime_for_extension(const std::filesystem::path& file);

}  // namespace hv
