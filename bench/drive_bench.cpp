// What the case-folder commands run on the blocking pool, one at a time from the command line, so
// bench/drive.py can time them against the system's tools:
//   hv_bench_drive fingerprint FILE | text FILE | status FOLDER | make-pdf FILE PAGES
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "drive/drive_status.h"
#include "drive/text_extraction.h"
#include "lib/sha256.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

// A document of `pages` pages of 20 lines each, about 1,200 characters a page.
void make_pdf(const char* path, int pages) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(cairo_pdf_surface_create(path, 595, 842),
                                                                             cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  cairo_select_font_face(cr.get(), "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr.get(), 11);
  for (int page = 1; page <= pages; ++page) {
    for (int line = 0; line < 20; ++line) {
      const std::string text = "Page " + std::to_string(page) + ", line " + std::to_string(line + 1) +
                               ": the witness stated that the contract was signed.";
      cairo_move_to(cr.get(), 56, 72 + 34 * line);
      cairo_show_text(cr.get(), text.c_str());
    }
    cairo_show_page(cr.get());
  }
  cr.reset();
  cairo_surface_finish(surface.get());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return fail("usage: hv_bench_drive fingerprint FILE | text FILE | status FOLDER | make-pdf FILE PAGES");
  const std::string_view what = argv[1];
  if (what == "fingerprint") {
    const auto digest = hv::sha256_file_hex(argv[2]);
    if (!digest) return fail(digest.error().message);
    std::printf("%s\n", digest->c_str());
  } else if (what == "text") {
    const auto text = hv::drive::extract_text(argv[2]);
    if (!text) return fail(text.error().message);
    std::printf("%zu bytes of text\n", text->size());
  } else if (what == "status") {
    const auto status = hv::drive::scan_case_folder(argv[2]);
    std::printf("%s\n", to_json(status).dump().c_str());
  } else if (what == "make-pdf" && argc == 4) {
    make_pdf(argv[2], std::atoi(argv[3]));
  } else {
    return fail("unknown benchmark " + std::string(what));
  }
  return 0;
}
