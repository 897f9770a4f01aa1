#include "drive/pdf_reader.h"

#include <poppler-global.h>

#include <mutex>

#include "drive/drive_errors.h"
#include "drive/pdf_handles.h"
#include "lib/utf8.h"

namespace hv::drive {
namespace {

// poppler reports its complaints through one process-wide function; each thread keeps the last one it
// caused, so a failed load can say why.
thread_local std::string last_complaint;

// poppler puts "error: " or "error (offset): " before its text; the text alone reads better.
void keep_complaint(const std::string& message, void*) {
  const auto colon = message.find(": ");
  last_complaint = message.starts_with("error") && colon != std::string::npos ? message.substr(colon + 2) : message;
}

void listen_to_poppler() {
  static std::once_flag once;
  std::call_once(once, [] { poppler::set_debug_error_function(keep_complaint, nullptr); });
}

}  // namespace

Result<std::string> read_pdf_text(const std::filesystem::path& path, std::size_t enough) {
  listen_to_poppler();
  last_complaint.clear();
  const PdfDocument document(poppler::document::load_from_file(path.string()));
  if (!document) {
    return fail(
        api_error(0, code_file, last_complaint.empty() ? std::string("The PDF could not be read.") : last_complaint));
  }
  if (document->is_locked()) return fail(api_error(0, code_file, "The PDF is encrypted and needs a password."));

  std::string text;
  const int pages = document->pages();
  for (int index = 0; index < pages && text.size() <= enough; ++index) {
    const PdfPage page(document->create_page(index));
    if (!page) continue;
    const poppler::byte_array utf8 = page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
    if (!text.empty() && text.back() != '\n') text += '\n';
    text.append(utf8.data(), utf8.size());
  }
  // poppler converts from UTF-16; a lone surrogate in a damaged file must not reach the bridge.
  if (!is_valid_utf8(text)) text = to_utf8_lossy(text);
  return text;
}

}  // namespace hv::drive
