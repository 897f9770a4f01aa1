// `drive_text`: the plain text of a PDF, DOCX or plain-text file, chosen by the file's extension.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "lib/api_error.h"

namespace hv::drive {

// The most bytes of text answered; a longer text is cut at the last character boundary before it.
inline constexpr std::size_t text_limit = 400'000;

enum class TextKind { pdf, docx, plain, none };

// By the extension (after the name's last ".", compared without ASCII case; a name that begins with
// "." and has no other dot has none): "pdf", "docx", the plain-text list, or nothing to read.
TextKind text_kind(const std::filesystem::path& path);

// The blocking part of `drive_text`. A file of no readable kind answers "" without being opened.
// Failures: "file" with the reader's or the system's text.
Result<std::string> extract_text(const std::filesystem::path& path);

}  // namespace hv::drive
