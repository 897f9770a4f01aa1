/*
 * Answers the web view's requests for the two custom schemes. `register_schemes` hooks one handler
 * per scheme onto a web context and passes the shell along as plain user data, so the shell must
 * live as long as requests can arrive. A handler turns the request path into embedded bytes or an
 * open file, builds the headers, and ends in `finish`, which gives WebKit the response. Refusals
 * take the same route with a 403, 404 or 416 status.
 */
#include "platform/linux/uri_schemes.h"

#include <gio/gunixinputstream.h>
#include <libsoup/soup.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/assets.h"
#include "app/config.h"
#include "lib/byte_range.h"
#include "lib/file_reading.h"
#include "lib/text.h"
#include "lib/unique_fd.h"

namespace hv::linux_shell {
namespace {

// The common end of both handlers. The response takes over `headers`, so a caller must not free or
// reuse them afterwards, while it takes its own reference to `stream` and leaves the caller's to
// the caller. A null `mime` or `headers` is left out.
void finish(WebKitURISchemeRequest* request, GInputStream* stream, gint64 length, int status, const char* reason,
            const char* mime, SoupMessageHeaders* headers) {
  GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream, length));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(status), reason);
  if (mime) webkit_uri_scheme_response_set_content_type(response.get(), mime);
  if (headers) webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void finish_bytes(WebKitURISchemeRequest* request, std::string body, int status, const char* reason, const char* mime,
                  SoupMessageHeaders* headers) {
  // WebKit reads the stream after the handler has returned, so the body moves to the heap. The
  // free function gets the string object itself, not its characters, and deletes it when the last
  // reference to the bytes goes.
  auto* owned = new std::string(std::move(body));
  GBytesPtr bytes(g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<std::string*>(data); }, owned));
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  finish(request, stream.get(), static_cast<gint64>(g_bytes_get_size(bytes.get())), status, reason, mime, headers);
}

void not_found(WebKitURISchemeRequest* request) {
  finish_bytes(request, "Not found", 404, "Not Found", "text/plain", nullptr);
}

// The embedded pages: exact path lookup; HTML pages carry the content security policy with the
// script hashes of the build.
void on_page_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto* shell = static_cast<const GtkShell*>(data);
  const std::string path = webkit_uri_scheme_request_get_path(request);
  auto asset = find_asset(path);
  // Checked before the headers are made, because they have no owner until `finish` passes them to
  // a response.
  if (!asset) return not_found(request);
  const std::string_view mime = mime_type_for(path);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Cache-Control", "no-store");
  if (mime == "text/html") {
    const std::string policy = page_policy(shell->config(), script_hashes_for(path));
    soup_message_headers_append(headers, "Content-Security-Policy", policy.c_str());
  }
  // `mime` is a view with no promised terminator, hence the temporary string, which lasts until
  // the call returns.
  finish_bytes(request, std::move(*asset), 200, "OK", std::string(mime).c_str(), headers);
}

// Local files inside the allowed scope, by absolute path ("asset://localhost/" + the encoded path).
// Media elements ask for ranges, so those are answered with 206.
void on_asset_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto* shell = static_cast<const GtkShell*>(data);
  const char* raw = webkit_uri_scheme_request_get_path(request);
  // Drops the URL's own slash and decodes the rest: "/%2Fhome%2Fa.png" becomes "/home/a.png". A
  // malformed escape or an encoded zero byte gives null, answered with 404.
  GCharPtr decoded(g_uri_unescape_string(raw && raw[0] == '/' ? raw + 1 : raw, nullptr));
  if (!decoded) return not_found(request);
  const auto real = shell->scope().resolve(decoded.get());
  if (!real) {
    return finish_bytes(request, "Forbidden", 403, "Forbidden", "text/plain", nullptr);
  }
  // The name was a regular file when resolved, but a shared folder can put a pipe in its place before
  // the open, which would then hold the windows' main loop until a writer came: opened without waiting,
  // only a regular file is read.
  auto opened = open_for_reading(*real);
  if (!opened || !*opened) return not_found(request);
  UniqueFd fd = std::move(**opened);
  struct stat file_info{};
  // Asks the open descriptor and not the path, so the size belongs to the file that will be read
  // even if the name now leads elsewhere.
  if (::fstat(fd.get(), &file_info) != 0) return not_found(request);
  const goffset size = file_info.st_size;

  gboolean uncertain = FALSE;
  // The guess uses the name alone, since no content is passed in, and `uncertain` is not
  // consulted.
  GCharPtr content_type(g_content_type_guess(real->c_str(), nullptr, 0, &uncertain));
  GCharPtr mime(g_content_type_get_mime_type(content_type.get()));

  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Accept-Ranges", "bytes");
  soup_message_headers_append(headers, "Cache-Control", "no-store");
  const char* range_header = nullptr;
  if (SoupMessageHeaders* request_headers = webkit_uri_scheme_request_get_http_headers(request))
    range_header = soup_message_headers_get_one(request_headers, "Range");
  if (range_header) {
    const auto range = parse_byte_range(range_header, static_cast<std::uint64_t>(size));
    if (!range) {
      soup_message_headers_append(headers, "Content-Range", concat("bytes */", size).c_str());
      return finish_bytes(request, "", 416, "Range Not Satisfiable", "text/plain", headers);
    }
    const auto start = static_cast<off_t>(range->start);
    // The stream reads from the descriptor's current offset, so the descriptor is moved to the
    // range's start first.
    if (::lseek(fd.get(), start, SEEK_SET) != start) return not_found(request);
    soup_message_headers_append(headers, "Content-Range",
                                concat("bytes ", range->start, "-", range->end, "/", size).c_str());
    // TRUE makes the stream close the descriptor. `release` gives up our ownership, otherwise it
    // would be closed twice. Both range ends are inclusive: 100-199 has a length of 199 - 100 + 1
    // = 100.
    GObjectPtr<GInputStream> stream(g_unix_input_stream_new(fd.release(), TRUE));
    return finish(request, stream.get(), static_cast<gint64>(range->end - range->start + 1), 206, "Partial Content",
                  mime.get(), headers);
  }
  GObjectPtr<GInputStream> stream(g_unix_input_stream_new(fd.release(), TRUE));
  finish(request, stream.get(), size, 200, "OK", mime.get(), headers);
}

}  // namespace

void register_schemes(GtkShell& shell, WebKitWebContext* context) {
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Secure keeps WebKit from treating these loads as mixed content, and CORS-enabled admits
  // cross-origin requests, which a page of one scheme makes when it fetches from the other.
  for (const char* scheme : {page_scheme, asset_scheme}) {
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
  }
  webkit_web_context_register_uri_scheme(context, page_scheme, on_page_request, &shell, nullptr);
  webkit_web_context_register_uri_scheme(context, asset_scheme, on_asset_request, &shell, nullptr);
}

}  // namespace hv::linux_shell
