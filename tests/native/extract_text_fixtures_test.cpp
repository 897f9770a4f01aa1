// Replays the inputs kept from fuzzing `extract_text` (fuzz/README.md): malformed archives and PDFs
// that reach each failure, and any crasher found later. Each must answer a text within the cut or a
// "file" error, never crash.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "drive/text_extraction.h"
#include "fuzz/extract_text_input.h"
#include "lib/utf8.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace hv::drive {
namespace {
namespace fs = std::filesystem;

// What the kept inputs answer: an error's text, or "" for a text.
const std::map<std::string, std::string, std::less<>> expected = {
    {"docx-bad-local-header", "Invalid argument"},
    {"docx-compression-not-supported", "Compression method not supported"},
    {"docx-crc-error", "CRC error"},
    {"docx-encrypted-flag", "No password provided"},
    {"docx-inconsistent", "Zip archive inconsistent"},
    {"docx-invalid-utf8", "stream did not contain valid UTF-8"},
    {"docx-no-document-part", "No such file"},
    {"docx-one-byte", "Not a zip archive"},
    {"pdf-no-catalog", "Couldn't read page catalog"},
    {"pdf-no-xref", "Couldn't read xref table"},
    {"pdf-reconstructed", ""},
};

TEST(ExtractTextFixtures, EveryKeptInputAnswersWithoutCrashing) {
  test::TempDir scratch("fixtures");
  std::size_t replayed = 0;
  for (const fs::path& folder : {fs::path(HV_SOURCE_DIR) / "tests/native/fixtures/extract_text",
                                 fs::path(HV_SOURCE_DIR) / "fuzz/corpus/extract_text"}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      const std::string input = test::read_file(entry.path());
      ASSERT_FALSE(input.empty()) << name;
      const auto file = fuzz::write_extract_text_input(
          scratch.path(), {reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
      const auto text = extract_text(file);
      if (text) {
        EXPECT_LE(text->size(), text_limit) << name;
        EXPECT_TRUE(is_valid_utf8(*text)) << name;
      } else {
        EXPECT_EQ(text.error().code, "file") << name;
        EXPECT_FALSE(text.error().message.empty()) << name;
      }
      if (const auto it = expected.find(name); it != expected.end()) {
        EXPECT_EQ(text ? std::string() : text.error().message, it->second) << name;
        ++replayed;
      }
    }
  }
  EXPECT_EQ(replayed, expected.size());
}

}  // namespace
}  // namespace hv::drive
