/*
 * Looks up a file's extension, lowered to ASCII lower case, in a fixed table by linear search.
 */
#include "transfer/mime_types.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "lib/utf8.h"

namespace hv {
namespace {

constexpr std::string_view unknown = "application/octet-stream";

// Keys are lower case and have no dot, as the comparison is exact. Keep the array's size equal to
// the number of rows: a spare element would have an empty key, which a name ending in a dot would
// match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> types{{
    {"pdf", "application/pdf"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"heic", "image/heic"},
    {"mp3", "audio/mpeg"},
    {"m4a", "audio/mp4"},
    {"wav", "audio/wav"},
    {"mp4", "video/mp4"},
    {"mov", "video/quicktime"},
    {"doc", "application/msword"},
    {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {"xls", "application/vnd.ms-excel"},
    {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {"eml", "message/rfc822"},
    {"msg", "application/vnd.ms-outlook"},
    {"csv", "text/csv"},
    {"txt", "text/plain"},
}};

}  // namespace

std::string_view mime_for_extension(const std::filesystem::path& file) {
  const std::string name = file.filename().native();
  const std::size_t dot = name.rfind('.');
  // ".pdf" has no extension here, while "a.tar.pdf" gives "pdf".
  if (dot == std::string::npos || dot == 0) return unknown;
  std::string extension = name.substr(dot + 1);
  if (!is_valid_utf8(extension)) return unknown;
  // Changes only A to Z, independent of the locale: "PDF" becomes "pdf".
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  const auto it = std::find_if(types.begin(), types.end(), [&](const auto& entry) { return entry.first == extension; });
  // The view points at a string literal, so callers may keep it.
  return it == types.end() ? unknown : it->second;
}

}  // namespace hv
