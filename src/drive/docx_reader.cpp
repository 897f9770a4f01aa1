#include "drive/docx_reader.h"

#include "drive/docx_body.h"
#include "drive/drive_errors.h"
#include "lib/utf8.h"
#include "lib/zip_handles.h"

namespace hv::drive {
namespace {

constexpr const char* document_part = "word/document.xml";

// libzip's text for one of its error codes (with the system's part where it has one).
ApiError zip_code_error(int code, int system_code = 0) {
  zip_error_t error;
  zip_error_init(&error);
  zip_error_set(&error, code, system_code);
  ApiError out = api_error(0, code_file, zip_error_strerror(&error));
  zip_error_fini(&error);
  return out;
}

ApiError zip_error_of(zip_error_t* error) { return api_error(0, code_file, zip_error_strerror(error)); }

}  // namespace

Result<std::string> read_docx_text(const std::filesystem::path& path, std::size_t enough) {
  int open_error = 0;
  ZipArchive archive(zip_open(path.c_str(), ZIP_RDONLY, &open_error));
  if (!archive)
    return fail(zip_code_error(open_error, open_error == ZIP_ER_OPEN || open_error == ZIP_ER_READ ? errno : 0));

  const zip_int64_t index = zip_name_locate(archive.get(), document_part, ZIP_FL_ENC_RAW);
  if (index < 0) return fail(zip_error_of(zip_get_error(archive.get())));
  const auto entry_index = static_cast<zip_uint64_t>(index);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive.get(), entry_index, 0, &stat) != 0)
    return fail(zip_error_of(zip_get_error(archive.get())));
  if ((stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)
    return fail(zip_code_error(ZIP_ER_COMPNOTSUPP));

  ZipEntry entry(zip_fopen_index(archive.get(), entry_index, 0));
  if (!entry) return fail(zip_error_of(zip_get_error(archive.get())));

  DocxBody body(enough);
  Utf8Checker checker;
  std::size_t inflated = 0;
  char buffer[65536];
  // Once the text is long enough the rest of the part is not read, so neither its UTF-8 nor the
  // part's checksum is checked; a part read to its end is checked in full.
  while (!body.enough()) {
    const zip_int64_t got = zip_fread(entry.get(), buffer, sizeof buffer);
    if (got < 0) return fail(zip_error_of(zip_file_get_error(entry.get())));
    if (got == 0) {
      if (!checker.finish()) return fail(invalid_utf8_error());
      break;
    }
    inflated += static_cast<std::size_t>(got);
    if (inflated > max_document_part_bytes) return fail(api_error(0, code_file, "The document is too large to read."));
    const std::string_view piece(buffer, static_cast<std::size_t>(got));
    if (!checker.feed(piece)) return fail(invalid_utf8_error());
    body.feed(piece);
  }
  return body.finish();
}

}  // namespace hv::drive
