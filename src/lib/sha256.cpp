/*
 * Feeds a file's bytes through OpenSSL's digest and turns the result into hexadecimal. The path
 * version only opens the file and hands its descriptor to the streaming one, so both share one
 * read loop. System and OpenSSL failures come back under the same code.
 */
#include "lib/sha256.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "lib/file_reading.h"
#include "lib/openssl_handles.h"
#include "lib/text.h"
#include "lib/unique_fd.h"

namespace hv {
namespace {

constexpr std::size_t read_size = 1024 * 1024;
constexpr std::string_view code_file = "file";

ApiError read_error() { return api_error_from_io(code_file, last_error()); }

// OpenSSL's text for its most recent failure.
ApiError digest_error() {
  // Stays as the message when OpenSSL's error queue is empty.
  char text[256] = "the SHA-256 digest failed";
  if (const unsigned long code = ERR_get_error()) ERR_error_string_n(code, text, sizeof text);
  return api_error(0, code_file, text);
}

}  // namespace

// Reading starts at the descriptor's current offset and leaves it at the end; closing the
// descriptor is left to the caller.
Result<std::string> sha256_hex(int fd) {
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);

  DigestContext context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return fail(digest_error());
  std::vector<unsigned char> buffer(read_size);
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(read_error());
    if (got == 0) break;
    if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(got)) != 1) return fail(digest_error());
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return fail(digest_error());

  return hex_lower({reinterpret_cast<const char*>(digest), length});
}

Result<std::string> sha256_file_hex(const std::filesystem::path& path) {
  auto fd = open_for_reading(path);
  if (!fd) return fail(fd.error());
  // The open can succeed and still hold no file; that is reported as a missing one.
  if (!*fd) return fail(api_error_from_io(code_file, {ENOENT, std::generic_category()}));
  return sha256_hex((*fd)->get());
}

}  // namespace hv
