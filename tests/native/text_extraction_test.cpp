/*
 * Runs `extract_text` on files made for each case and compares the text or the error it gives. The
 * file's extension alone picks the way: plain text, the main part of a docx, a pdf, or an empty
 * answer for other kinds. Plain and docx text are held to the same limit of 400'000 bytes. Other
 * cases feed in damaged, locked and oversized files, which must end in an error of the code
 * "file".
 */
#include "drive/text_extraction.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "drive/docx_reader.h"
#include "support/files.h"
#include "support/make_files.h"
#include "support/temp_dir.h"

namespace hv::drive {
namespace {
namespace fs = std::filesystem;

// Tests compare this whole error, so a changed code fails them just as a changed message does.
ApiError file_error(const char* message) { return api_error(0, "file", message); }

class TextExtractionTest : public ::testing::Test {
 protected:
  test::TempDir dir{"text"};
};

TEST_F(TextExtractionTest, KindByExtension) {
  struct Case {
    const char* name;
    TextKind kind;
  };
  // Letter case does not matter and only the last extension counts: "scan.pdf.bak" is a .bak file,
  // not a pdf. The name ".txt" has no extension at all for std::filesystem, and that of "dot." is
  // a bare dot.
  const Case cases[] = {
      {"Report.PDF", TextKind::pdf},      {"brief.Docx", TextKind::docx},   {"notes.MD", TextKind::plain},
      {"a.txt", TextKind::plain},         {"b.csv", TextKind::plain},       {"c.json", TextKind::plain},
      {"d.xml", TextKind::plain},         {"e.html", TextKind::plain},      {"f.HTM", TextKind::plain},
      {"mail.eml", TextKind::plain},      {"letter.doc", TextKind::none},   {"deck.pptx", TextKind::none},
      {"mail.msg", TextKind::none},       {"README", TextKind::none},       {".txt", TextKind::none},
      {"archive.tar.gz", TextKind::none}, {"scan.pdf.bak", TextKind::none}, {"dot.", TextKind::none},
  };
  for (const auto& c : cases) EXPECT_EQ(text_kind(fs::path("/case") / c.name), c.kind) << c.name;
}

TEST_F(TextExtractionTest, OtherKindsAnswerNothingWithoutOpening) {
  for (const char* name : {"letter.doc", "deck.pptx", "mail.msg", "no-extension"}) {
    EXPECT_EQ(extract_text(dir / "missing" / name), "") << name;  // nothing there, and still no error
  }
}

TEST_F(TextExtractionTest, PlainTextAsItStands) {
  test::write_file(dir / "page.html", "<p>Hello &amp; welcome</p>");
  test::write_file(dir / "mail.eml", "From: a@example.com\r\nSubject: Hi\r\n\r\n--part\r\nbody");
  // The byte E9 is an accented e in Latin-1 but starts a longer sequence in UTF-8, which the
  // semicolon breaks off. It comes out as U+FFFD, the three bytes EF BF BD.
  test::write_file(dir / "legacy.csv", "caf\xE9;1");
  EXPECT_EQ(extract_text(dir / "page.html"), "<p>Hello &amp; welcome</p>");
  EXPECT_EQ(extract_text(dir / "mail.eml"), "From: a@example.com\r\nSubject: Hi\r\n\r\n--part\r\nbody");
  EXPECT_EQ(extract_text(dir / "legacy.csv"), "caf\xEF\xBF\xBD;1");
  // The kind comes from the name, so a folder called "folder.txt" is taken for plain text and
  // fails only when it is read.
  fs::create_directories(dir / "folder.txt");
  EXPECT_EQ(extract_text(dir / "folder.txt").error(), file_error("Is a directory"));
  EXPECT_EQ(extract_text(dir / "gone.txt").error(), file_error("No such file or directory"));
}

TEST_F(TextExtractionTest, TheCut) {
  test::write_file(dir / "ascii.txt", std::string(500'000, 'a'));
  EXPECT_EQ(extract_text(dir / "ascii.txt"), std::string(400'000, 'a'));
  // The euro sign takes three bytes, at 399'999 to 400'001. A cut at 400'000 would keep just its
  // first byte, so the whole character goes.
  test::write_file(dir / "euro.txt", std::string(399'999, 'a') + "\xE2\x82\xAC tail");
  EXPECT_EQ(extract_text(dir / "euro.txt"), std::string(399'999, 'a'));
  // Here the same sign ends exactly at the limit, 399'997 + 3 = 400'000, and must stay.
  test::write_file(dir / "whole.md", std::string(399'997, 'a') + "\xE2\x82\xAC");
  EXPECT_EQ(extract_text(dir / "whole.md")->size(), 400'000u);
  // Replacements make the text longer than the bytes read; the cut still falls on a boundary.
  test::write_file(dir / "latin1.txt", std::string(300'000, '\xE9'));
  // Each of the 300'000 bytes turns into three. The limit leaves room for 133'333 whole
  // replacements, which make 399'999 bytes.
  const auto replaced = extract_text(dir / "latin1.txt");
  EXPECT_EQ(replaced->size(), 399'999u);
  EXPECT_EQ(replaced->substr(0, 3), "\xEF\xBF\xBD");
}

TEST_F(TextExtractionTest, AHugeTextFileIsNotReadWhole) {
  const fs::path file = dir / "huge.txt";
  {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{64} << 30), 0);  // 64 GiB, sparse: reading it whole would never end
    ::close(fd);
  }
  const auto text = extract_text(file);
  ASSERT_TRUE(text);
  // The hole in a sparse file reads as zero bytes. They are valid UTF-8 and stay in the text.
  EXPECT_EQ(*text, std::string(400'000, '\0'));
}

TEST_F(TextExtractionTest, DocxBody) {
  test::make_docx(dir / "two.docx", "<w:p><w:r><w:t>A</w:t></w:r></w:p><w:p><w:r><w:tab/><w:t>B</w:t></w:r></w:p>");
  // The end of a paragraph gives the newline and the tab element gives the tab.
  EXPECT_EQ(extract_text(dir / "two.docx"), "A\n\tB\n");
  test::make_docx(dir / "Smith.DOCX", "<w:p><w:r><w:t>Smith &amp; Sons &amp;lt;</w:t></w:r></w:p>");
  // Entities are decoded once only: "&amp;lt;" becomes "&lt;" and must not go on to become "<".
  EXPECT_EQ(extract_text(dir / "Smith.DOCX"), "Smith & Sons &lt;\n");
  // Stored instead of deflated reads the same.
  test::make_zip(dir / "stored.docx", {{"word/document.xml", "<w:p><w:t>stored</w:t></w:p>", 0}});
  EXPECT_EQ(extract_text(dir / "stored.docx"), "stored\n");
  // Only the main part: headers and footnotes are not read.
  test::make_zip(dir / "parts.docx", {{"word/header1.xml", "<w:t>header</w:t>"},
                                      {"word/document.xml", "<w:t>body</w:t>"},
                                      {"word/footnotes.xml", "<w:t>note</w:t>"}});
  // There is no newline at the end because this text stands outside any paragraph.
  EXPECT_EQ(extract_text(dir / "parts.docx"), "body");
}

TEST_F(TextExtractionTest, DocxRefusals) {
  // The part's name has to match in case too, so this archive counts as having no document.
  test::make_zip(dir / "empty.docx", {{"word/Document.xml", "<w:t>wrong case</w:t>"}});
  test::write_file(dir / "plain.docx", "this is no archive");
  // The third value is the zip compression method: 0 is stored, 8 deflated and 12 bzip2. The
  // fourth marks the entry as encrypted.
  test::make_zip(dir / "bzip2.docx", {{"word/document.xml", "<w:t>squeezed</w:t>", 12}});
  test::make_zip(dir / "locked.docx", {{"word/document.xml", "<w:t>secret</w:t>", 8, true}});
  // Invalid UTF-8 is an error inside a docx, while in a plain text file it is replaced.
  test::make_zip(dir / "latin1.docx", {{"word/document.xml", "<w:t>caf\xE9</w:t>"}});
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"empty.docx", "No such file"},
      {"plain.docx", "Not a zip archive"},
      {"bzip2.docx", "Compression method not supported"},
      {"locked.docx", "No password provided"},
      {"latin1.docx", "stream did not contain valid UTF-8"},
  };
  for (const auto& c : cases) {
    const auto text = extract_text(dir / c.name);
    ASSERT_FALSE(text) << c.name;
    EXPECT_EQ(text.error(), file_error(c.message)) << c.name;
  }
}

TEST_F(TextExtractionTest, DocxChecksumIsChecked) {
  const std::string body = "<w:t>the original words of the document</w:t>";
  // Method 0 stores the words as they are, so the test can find and change them in the archive's
  // bytes.
  test::make_zip(dir / "damaged.docx", {{"word/document.xml", body, 0}});
  std::string bytes = test::read_file(dir / "damaged.docx");
  const auto at = bytes.find("original");
  ASSERT_NE(at, std::string::npos);
  // One letter changes and no length does, so the zip structure still reads well and only the
  // checksum can tell.
  bytes[at] = 'O';
  test::write_file(dir / "damaged.docx", bytes);
  EXPECT_EQ(extract_text(dir / "damaged.docx").error(), file_error("CRC error"));
}

TEST_F(TextExtractionTest, DocxMemoryIsBounded) {
  // Much text: the answer is cut, and the part is read only as far as the cut needs.
  std::string many;
  for (int i = 0; i < 100'000; ++i) many += "<w:p><w:r><w:t>line</w:t></w:r></w:p>";
  test::make_docx(dir / "long.docx", many);
  const auto text = extract_text(dir / "long.docx");
  ASSERT_TRUE(text);
  // The 100'000 paragraphs give five bytes each, 500'000 in all, so the limit is what ends the
  // text.
  EXPECT_EQ(text->size(), 400'000u);
  EXPECT_EQ(text->substr(0, 10), "line\nline\n");

  // A part that inflates far beyond any document and holds no text is refused.
  test::make_docx(dir / "bomb.docx", std::string(max_document_part_bytes + 1024, '<'));
  // The part is 1024 bytes over its limit and yields no text, so the cut at 400'000 bytes never
  // comes to end the reading. The limit on the part's size has to do it.
  EXPECT_EQ(extract_text(dir / "bomb.docx").error(), file_error("The document is too large to read."));
}

TEST_F(TextExtractionTest, Pdf) {
  test::make_pdf(dir / "Report.PDF", {"Hello from page one", "And from page two"});
  const auto text = extract_text(dir / "Report.PDF");
  ASSERT_TRUE(text) << text.error().message;
  const auto one = text->find("Hello from page one");
  const auto two = text->find("And from page two");
  ASSERT_NE(one, std::string::npos) << *text;
  ASSERT_NE(two, std::string::npos) << *text;
  // Only the presence and the order of the two pages are checked; the white space between them is
  // left open.
  EXPECT_LT(one, two);

  test::write_file(dir / "broken.pdf", "%PDF-1.7\nthis is not really a PDF");
  const auto broken = extract_text(dir / "broken.pdf");
  ASSERT_FALSE(broken);
  // The message for a broken pdf is not pinned down, only that there is one.
  EXPECT_EQ(broken.error().code, "file");
  EXPECT_FALSE(broken.error().message.empty());
  EXPECT_EQ(extract_text(dir / "gone.pdf").error().code, "file");
}

}  // namespace
}  // namespace hv::drive
