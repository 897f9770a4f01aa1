// `api_multipart` against the stand-in service, which keeps the exact body, and the MIME types by
// extension that both uploads send.
#include <gtest/gtest.h>

#include <regex>

#include "service_fixture.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "transfer/mime_types.h"

namespace hv {
namespace {

namespace fs = std::filesystem;
using json = Json;
using test::api_error_json;

constexpr std::string_view caption_path = "/api/v1/firms/f-1/caption";

class ApiMultipartTest : public test::ServiceTest {
 protected:
  // The defaults make a valid upload, so a test names only the argument it is about.
  Reply send(const fs::path& file, std::string field = "file", std::string path = std::string(caption_path)) {
    return t.dispatch("api_multipart",
                      {{"path", std::move(path)}, {"file", file.string()}, {"field", std::move(field)}});
  }

  // The boundary of the last form the service received, checked for its form.
  std::string last_boundary() {
    // The group captures the whole boundary, its leading dashes included, since the body's
    // delimiter lines put two more dashes before it. The 32 hex digits must be lower case.
    static const std::regex type("multipart/form-data; boundary=(----Halvanto[0-9a-f]{32})");
    std::smatch match;
    // A named copy is needed: the match holds iterators into this string, so it must live until
    // the group is copied out on return. At least one request must have reached the service, or
    // back() has nothing to refer to.
    const std::string content_type = service.requests_to(caption_path).back().content_type;
    EXPECT_TRUE(std::regex_match(content_type, match, type)) << content_type;
    return match[1];
  }

  std::string last_body() { return service.requests_to(caption_path).back().body; }

  test::TempDir folder{"multipart"};
};

// Builds the expected body with a single part: the opening delimiter, two header lines, a blank
// line, the content, and the closing delimiter with its two extra dashes. The line break before
// that delimiter belongs to the delimiter, not to the content.
std::string form(std::string_view boundary, std::string_view field, std::string_view name, std::string_view type,
                 std::string_view content) {
  return std::string("--") + std::string(boundary) + "\r\nContent-Disposition: form-data; name=\"" +
         std::string(field) + "\"; filename=\"" + std::string(name) + "\"\r\nContent-Type: " + std::string(type) +
         "\r\n\r\n" + std::string(content) + "\r\n--" + std::string(boundary) + "--\r\n";
}

TEST_F(ApiMultipartTest, TheBodyByteForByte) {
  restore_session();
  // Every byte of the literal but its terminator, the NUL inside it too.
  constexpr char bytes[] = "%PDF-1.7\r\n\0\xff binary";
  // The explicit length gives 19 bytes; built from the pointer alone, the string would stop at the
  // NUL after 10.
  const std::string content(bytes, sizeof bytes - 1);
  // The extension is in upper case on purpose: the name must be sent as it is, while the type is
  // still found.
  test::write_file(folder / "Complaint.PDF", content);
  const Reply reply = send(folder / "Complaint.PDF");
  ASSERT_TRUE(reply.ok) << reply.value.dump();
  const std::string boundary = last_boundary();
  EXPECT_EQ(last_body(), form(boundary, "file", "Complaint.PDF", "application/pdf", content));
  // Converted to plain nlohmann::json, whose objects sort their keys, so the order of the answer's
  // members does not matter. The byte count covers the whole form, not just the file's content.
  EXPECT_EQ(nlohmann::json(reply.value),
            (nlohmann::json{{"court", "Superior Court of Example County"}, {"bytes", last_body().size()}}));
  const auto seen = service.requests_to(caption_path).back();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.authorization, "Bearer " + access_token());

  // An empty file is a valid upload: its part keeps both headers and the blank line, and the
  // closing delimiter follows at once. The expected text is spelled out here without the form
  // helper.
  test::write_file(folder / "empty.txt", "");
  ASSERT_TRUE(send(folder / "empty.txt").ok);
  const std::string second = last_boundary();
  EXPECT_EQ(last_body(), "--" + second +
                             "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"empty.txt\"\r\n"
                             "Content-Type: text/plain\r\n\r\n\r\n--" +
                             second + "--\r\n");
  // Two uploads in the same session must not share a boundary.
  EXPECT_NE(second, boundary);
}

TEST_F(ApiMultipartTest, NamesThatCannotBreakTheHeaders) {
  restore_session();
  // In file names a quote, a carriage return and a line feed each become one underscore, so "\r\n"
  // gives two. Valid UTF-8 stays, and an invalid byte becomes U+FFFD, the bytes EF BF BD. Field
  // names are treated more strictly: the space, dot, quote, semicolon and equals sign here are
  // dropped, which can leave an empty name that is still sent.
  const std::tuple<std::string, std::string, std::string, std::string, std::string> cases[] = {
      // file name on disk, field, name sent, field sent, type
      {"say \"hi\".txt", "file", "say _hi_.txt", "file", "text/plain"},
      {"two\r\nlines\rhere\n.csv", "file", "two__lines_here_.csv", "file", "text/csv"},
      {"Déclaration sous serment.docx", "file", "Déclaration sous serment.docx", "file",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
      {"bad \xff name.pdf", "file", "bad \xEF\xBF\xBD name.pdf", "file", "application/pdf"},
      {"archive.tar.gz", "my field.name", "archive.tar.gz", "myfieldname", "application/octet-stream"},
      {"README", "\"; filename=\"x", "README", "filenamex", "application/octet-stream"},
      {"notes", "...", "notes", "", "application/octet-stream"},
  };
  for (const auto& [on_disk, field, name, sent_field, type] : cases) {
    // Linux file names may hold any byte but a slash and NUL, so these files can really be created
    // under such names.
    test::write_file(folder / on_disk, "content");
    const Reply reply = send(folder / on_disk, field);
    ASSERT_TRUE(reply.ok) << on_disk << ": " << reply.value.dump();
    EXPECT_EQ(last_body(), form(last_boundary(), sent_field, name, type, "content")) << on_disk;
  }
}

TEST_F(ApiMultipartTest, Refusals) {
  test::write_file(folder / "a.pdf", "x");
  // Runs before the session is restored, so the refusal is for being signed out although the file
  // and the path are both valid.
  EXPECT_EQ(send(folder / "a.pdf").value, api_error_json(401, "signed_out", "Signed out."));
  restore_session();
  EXPECT_EQ(send(folder / "a.pdf", "file", "/api/v2/firms/f-1/caption").value,
            api_error_json(0, "bad_path", "Only Desktop API paths are allowed."));
  // The folder itself exists but is a directory, which gets its own message, unlike the missing
  // file below.
  EXPECT_EQ(send(folder.path()).value, api_error_json(0, "file", "That isn't a file."));
  EXPECT_EQ(send(folder / "missing.pdf").value, api_error_json(0, "file", "No such file or directory"));
  test::write_file(folder / "big.pdf", "");
  // One byte over the limit: 100 * 1024 * 1024 is 104,857,600. Resizing sets the length without
  // the test having to write that much data.
  fs::resize_file(folder / "big.pdf", 104'857'601);
  EXPECT_EQ(send(folder / "big.pdf").value, api_error_json(0, "too_large", "Files over 100 MB can't be read."));
  // None of the refusals above may have reached the service; the count of 1 further down relies on
  // this 0.
  EXPECT_EQ(service.count(caption_path), 0u);

  // A refused token is not refreshed and sent again.
  service.expire_access_tokens();
  EXPECT_EQ(send(folder / "a.pdf").value, api_error_json(401, "unauthorized", "The access token is not valid."));
  EXPECT_EQ(service.count(caption_path), 1u);
  // This path is allowed by the program but unknown to the service, so the error is built from the
  // status alone.
  EXPECT_EQ(send(folder / "a.pdf", "file", "/api/v1/firms/f-1/unknown").value,
            api_error_json(404, "http", "The server answered 404."));
}

TEST(MimeTypes, ByExtension) {
  // The lookup ignores case and uses only the last extension of the file name itself, so
  // "backup.tar.gz" and the dot in "dir.pdf/file" find nothing. A name that is only a leading dot
  // and letters, such as ".pdf", has no extension, while "..pdf" has one. Extensions outside the
  // table, an empty one and those with invalid bytes fall back to application/octet-stream.
  const std::pair<const char*, std::string_view> cases[] = {
      {"/a/b.pdf", "application/pdf"},
      {"/a/B.PDF", "application/pdf"},
      {"x.Png", "image/png"},
      {"x.jpg", "image/jpeg"},
      {"x.JPEG", "image/jpeg"},
      {"x.gif", "image/gif"},
      {"x.heic", "image/heic"},
      {"x.mp3", "audio/mpeg"},
      {"x.m4a", "audio/mp4"},
      {"x.wav", "audio/wav"},
      {"x.mp4", "video/mp4"},
      {"x.mov", "video/quicktime"},
      {"x.doc", "application/msword"},
      {"x.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
      {"x.xls", "application/vnd.ms-excel"},
      {"x.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
      {"x.pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
      {"x.eml", "message/rfc822"},
      {"x.msg", "application/vnd.ms-outlook"},
      {"x.csv", "text/csv"},
      {"x.txt", "text/plain"},
      {"x.ppt", "application/octet-stream"},
      {"x.tif", "application/octet-stream"},
      {"x.webp", "application/octet-stream"},
      {"backup.tar.gz", "application/octet-stream"},
      {"README", "application/octet-stream"},
      {".pdf", "application/octet-stream"},
      {"..pdf", "application/pdf"},
      {"name.", "application/octet-stream"},
      {"dir.pdf/file", "application/octet-stream"},
      {"x.p\xff", "application/octet-stream"},
      {"x.pdf\xc3", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(mime_for_extension(path), type) << path;
}

}  // namespace
}  // namespace hv
