// The text of a PDF file, through poppler.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "lib/api_error.h"

namespace hv::drive {

// The text of the document's pages in order, stopping after the page that takes the text beyond
// `enough` bytes. Failures: "file" with poppler's text for a damaged file, or with a text saying that
// the file is encrypted and needs a password.
Result<std::string> read_pdf_text(const std::filesystem::path& path, std::size_t enough);

}  // namespace hv::drive
