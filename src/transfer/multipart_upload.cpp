/*
 * Sends one file as a form upload whose whole body is built in memory. upload_multipart checks the
 * path and the file's size, puts the part's header, the file's bytes and the closing boundary into
 * one string on the blocking pool, then sends it with authorization and reads the JSON answer. The
 * same boundary must appear in the body and in the content-type header.
 */
#include "transfer/multipart_upload.h"

#include <chrono>

#include "lib/text.h"
#include "server/api_path.h"
#include "server/random_token.h"
#include "server/service_call.h"
#include "transfer/mime_types.h"
#include "transfer/upload_file.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds form_time_limit{180};
constexpr std::string_view too_large_text = "Files over 100 MB can't be read.";

// Plain ASCII ranges keep the result independent of the locale.
bool is_name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Only ASCII letters, digits, "-" and "_" of the field name stay.
std::string field_name(std::string_view field) {
  std::string out;
  for (const char c : field) {
    if (is_name_char(c)) out += c;
  }
  return out;
}

// The file's name with the characters that would end its quoted header value (CR, LF, '"') as "_".
std::string quoted_file_name(const fs::path& file) {
  std::string name = upload_file_name(file);
  for (char& c : name) {
    // A file called a"b.pdf is sent as a_b.pdf.
    if (c == '\r' || c == '\n' || c == '"') c = '_';
  }
  return name;
}

// "----Halvanto" and a random 128-bit number in 32 lower-case hexadecimal digits.
std::string new_boundary() { return concat("----Halvanto", hex_lower(random_bytes(16))); }

}  // namespace

Result<Json> upload_multipart(App& app, std::string_view path, const fs::path& file, std::string_view field) {
  // A bad path is refused before the file is touched.
  if (auto checked = check_api_path(path); !checked) return fail(checked.error());
  auto size = checked_upload_size(file, too_large_text);
  if (!size) return fail(size.error());

  const std::string boundary = new_boundary();
  // The blank line at the end separates the part's headers from the file's bytes.
  const std::string head =
      concat("--", boundary, "\r\n", "Content-Disposition: form-data; name=\"", field_name(field), "\"; filename=\"",
             quoted_file_name(file), "\"\r\n", "Content-Type: ", mime_for_extension(file), "\r\n\r\n");
  // The leading CRLF belongs to the boundary, not to the file; the final "--" marks the last part.
  const std::string tail = concat("\r\n--", boundary, "--\r\n");
  auto body = app.runtime.blocking([&]() -> Result<std::string> {
    std::string out;
    // Reserving the full length avoids copying a large body as it grows. The size is only a hint
    // here: the append reads the file as it is now.
    out.reserve(head.size() + *size + tail.size());
    out += head;
    if (auto read = append_upload_file(file, out, too_large_text); !read) return fail(read.error());
    out += tail;
    return out;
  });
  if (!body) return fail(body.error());

  // Requested after the file has been read, so a slow read uses up none of the authorization's
  // lifetime.
  auto request = authorized_request(app, "POST", path);
  if (!request) return fail(request.error());
  request->headers.push_back({"content-type", concat("multipart/form-data; boundary=", boundary)});
  request->body = std::move(*body);
  request->timeout = form_time_limit;
  auto response = app.http.send(*request);
  if (!response) return fail(network_error(response.error()));
  // The status comes before the body error, so a refusal whose body was cut off is still reported
  // as a refusal.
  if (!is_success(*response)) return fail(error_from_response(*response));
  // A body cut off by the connection or the time limit is a transport failure, as the send's own.
  if (response->body_error) return fail(network_error(*response->body_error));
  return json_answer(*response);
}

namespace {

// These names must match the ones api_multipart looks up.
constexpr ArgSpec api_multipart_args[] = {{"path", ArgType::text}, {"file", ArgType::text}, {"field", ArgType::text}};
Result<Json> api_multipart(App& app, const Args& args) {
  return upload_multipart(app, args.text("path"), args.text("file"), args.text("field"));
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it local to this file.
constexpr Command api_multipart_command{"api_multipart", Runs::task, Rejects::error_object, api_multipart_args,
                                        api_multipart};

}  // namespace hv
