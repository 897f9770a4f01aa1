// Documents made by the tests: ZIP archives (DOCX) through libzip, PDFs through cairo.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hv::test {

struct ZipEntry {
  std::string name;
  std::string content;
  int method = 8;          // 0 stored, 8 deflate, 12 bzip2
  bool encrypted = false;  // AES-256 with the password "secret"
};

void make_zip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);

// A DOCX whose main part holds `body` inside the usual document and body elements.
void make_docx(const std::filesystem::path& path, const std::string& body);

// A PDF with one page for each text.
void make_pdf(const std::filesystem::path& path, const std::vector<std::string>& pages);

}  // namespace hv::test
