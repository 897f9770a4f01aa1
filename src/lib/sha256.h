// SHA-256 of a file, streamed: the case folder's fingerprints and the upload's checksum.
#pragma once

#include <filesystem>
#include <string>

#include "lib/api_error.h"

namespace hv {

// Reads the open file to its end in pieces of 1 MiB and answers its digest as 64 lower-case
// hexadecimal characters. Failure: "file" with the system's (or the digest library's) text.
Result<std::string> sha256_hex(int fd);

// Opens the file (`open_for_reading`: only a regular file is read) and answers `sha256_hex` of it.
Result<std::string> sha256_file_hex(const std::filesystem::path& path);

}  // namespace hv
