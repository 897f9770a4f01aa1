// The body text of a DOCX file, through libzip.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "lib/api_error.h"

namespace hv::drive {

// Most inflated bytes of the main part that are read; a larger part is refused. Real documents stay
// far below it before their text reaches the cut; a compressed bomb does not.
inline constexpr std::size_t max_document_part_bytes = 64 * 1024 * 1024;

// Reads the entry "word/document.xml" (exactly that name) and answers its body text, stopping once the
// text holds more than `enough` bytes. Failures: "file" with libzip's text (not an archive, no such
// entry, encrypted, a compression other than stored or deflate, a checksum that does not match), with
// "stream did not contain valid UTF-8", or with the size limit's text.
Result<std::string> read_docx_text(const std::filesystem::path& path, std::size_t enough);

}  // namespace hv::drive
