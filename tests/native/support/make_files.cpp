/*
 * Builds test documents on disk. `make_docx` wraps its body in the WordprocessingML elements and
 * hands two entries to `make_zip`, which writes through libzip; `make_pdf` draws straight to a
 * cairo PDF surface. Failures in libzip are thrown as runtime errors.
 */
#include "support/make_files.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <stdexcept>

#include "lib/zip_handles.h"

namespace hv::test {
namespace {

using CairoSurface = CHandle<cairo_surface_t, cairo_surface_destroy>;
using Cairo = CHandle<cairo_t, cairo_destroy>;

}  // namespace

void make_zip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  // With these flags a missing file is created and an existing archive is emptied, so old entries
  // never remain.
  ZipArchive archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
  if (!archive) throw std::runtime_error("zip_open failed");
  for (const auto& entry : entries) {
    // The final 0 tells libzip not to free the data. It does not copy it either, so `entries` must
    // stay alive until zip_close has read it.
    ZipSource source(zip_source_buffer(archive.get(), entry.content.data(), entry.content.size(), 0));
    const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when adding succeeds; on failure the handle still
    // owns it and frees it during the throw.
    if (index < 0) throw std::runtime_error(zip_strerror(archive.get()));
    (void)source.release();  // the archive's now
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive.get(), at, entry.method, 1) != 0 ||
        (entry.encrypted && zip_file_set_encryption(archive.get(), at, ZIP_EM_AES_256, "secret") != 0)) {
      throw std::runtime_error(zip_strerror(archive.get()));
    }
  }
  // The file is written only here. A failed close leaves the archive open for its handle to clean
  // up, whereas a successful one frees it, so the handle must let go.
  if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
  archive.release();  // closed
}

// `body` is inserted unescaped, so it must be well-formed XML using the `w` prefix.
void make_docx(const std::filesystem::path& path, const std::string& body) {
  const std::string document =
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
      body + "</w:body></w:document>";
  make_zip(path, {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", document}});
}

void make_pdf(const std::filesystem::path& path, const std::vector<std::string>& pages) {
  const CairoSurface surface(cairo_pdf_surface_create(path.c_str(), 595, 842));
  {
    // The inner scope destroys the drawing context before the surface is finished.
    const Cairo cr(cairo_create(surface.get()));
    cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), 12);
    for (const auto& text : pages) {
      // Units are points, 72 to the inch: the text's baseline starts one inch from the left and
      // top edges.
      cairo_move_to(cr.get(), 72, 72);
      cairo_show_text(cr.get(), text.c_str());
      cairo_show_page(cr.get());
    }
  }
  cairo_surface_finish(surface.get());
}

}  // namespace hv::test
