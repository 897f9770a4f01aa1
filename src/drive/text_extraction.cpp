#include "drive/text_extraction.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "drive/docx_reader.h"
#include "drive/drive_errors.h"
#include "drive/pdf_reader.h"
#include "lib/file_reading.h"
#include "lib/utf8.h"

namespace hv::drive {
namespace {

constexpr std::string_view plain_extensions[] = {"txt", "md", "csv", "json", "xml", "html", "htm", "eml"};

// The longest UTF-8 character: reading this much beyond the limit settles where the cut falls.
constexpr std::size_t longest_character = 4;

// The front of a plain-text file, decoded. Only as much is read as the cut can keep, so a huge file
// costs no more than a small one.
Result<std::string> read_plain_text(int fd) {
  const std::size_t wanted = text_limit + longest_character;
  std::string bytes;
  char buffer[65536];
  while (bytes.size() < wanted) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, wanted - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(file_error(last_error()));
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  const std::size_t got = bytes.size();
  // Every byte decodes to at least one, so the decoded front is longer than the limit whenever the file
  // is; a character that the read cut off is left to the cut.
  return to_utf8_lossy(bytes, got == wanted);
}

}  // namespace

TextKind text_kind(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  if (extension.size() < 2) return TextKind::none;
  extension.erase(0, 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  if (extension == "pdf") return TextKind::pdf;
  if (extension == "docx") return TextKind::docx;
  if (std::find(std::begin(plain_extensions), std::end(plain_extensions), extension) != std::end(plain_extensions))
    return TextKind::plain;
  return TextKind::none;
}

Result<std::string> extract_text(const std::filesystem::path& path) {
  const TextKind kind = text_kind(path);
  if (kind == TextKind::none) return std::string();
  // Checked on an open file even for the kinds their libraries open by name.
  auto fd = open_for_reading(path);
  if (!fd) return fail(fd.error());
  if (!*fd) return fail(file_error({ENOENT, std::generic_category()}));
  Result<std::string> text = kind == TextKind::pdf    ? read_pdf_text(path, text_limit)
                             : kind == TextKind::docx ? read_docx_text(path, text_limit)
                                                      : read_plain_text((*fd)->get());
  if (text) cut_at_char_boundary(*text, text_limit);
  return text;
}

}  // namespace hv::drive
