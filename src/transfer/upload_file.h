// The local file of an upload: its checks, its name, and its reads. The reads are blocking file work
// for the runtime's blocking pool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "lib/api_error.h"

namespace hv {

// 100 MB: the largest file either upload sends; a file of exactly this size is accepted.
inline constexpr std::uint64_t largest_upload = 104'857'600;

// The size of the regular file at `file` (symbolic links followed). Failures, all with status 0:
// "file" with the system's text, "file" "That isn't a file.", and "too_large" with `too_large_text`
// for a file over 100 MB.
Result<std::uint64_t> checked_upload_size(const std::filesystem::path& file, std::string_view too_large_text);

// The last component of the path as text, invalid UTF-8 replaced by U+FFFD; "file" when it has none.
std::string upload_file_name(const std::filesystem::path& file);

// The file's SHA-256 as 64 lower-case hexadecimal digits, read in blocks of 1 MiB.
Result<std::string> hash_upload_file(const std::filesystem::path& file);

// Exactly `length` bytes of the file from `offset`; a file that has become shorter is a "file" error.
Result<std::string> read_upload_chunk(const std::filesystem::path& file, std::uint64_t offset, std::size_t length);

// Appends the whole file to `out`; a file that has grown past 100 MB meanwhile is "too_large" with
// `too_large_text`.
Status append_upload_file(const std::filesystem::path& file, std::string& out, std::string_view too_large_text);

}  // namespace hv
