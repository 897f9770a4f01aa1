/*
 * Checks, names, hashes and reads the local file of an upload. Each function takes the path and
 * looks the file up anew, with no descriptor kept between calls, so a size from
 * checked_upload_size can be out of date by the time of a read. The two readers guard against this
 * themselves: read_upload_chunk fails when the file ends early, and append_upload_file tests the
 * size limit again as it goes.
 */
#include "transfer/upload_file.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "lib/file_reading.h"
#include "lib/sha256.h"
#include "lib/unique_fd.h"
#include "lib/utf8.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view code_file = "file";
constexpr std::size_t read_step = std::size_t{1} << 20;

ApiError system_error(int error) { return api_error_from_io(code_file, {error, std::generic_category()}); }

Result<UniqueFd> open_upload_file(const fs::path& file) {
  auto fd = open_for_reading(file);
  if (!fd) return fail(fd.error());
  // The opener can succeed and still hold no descriptor; that case becomes ENOENT, so callers have
  // one kind of failure to handle.
  if (!*fd) return fail(system_error(ENOENT));
  return std::move(**fd);
}

}  // namespace

Result<std::uint64_t> checked_upload_size(const fs::path& file, std::string_view too_large_text) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (error) return fail(api_error_from_io(code_file, error));
  if (!fs::is_regular_file(status)) return fail(not_a_file_error());
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return fail(api_error_from_io(code_file, error));
  if (size > largest_upload) return fail(api_error(0, "too_large", too_large_text));
  return static_cast<std::uint64_t>(size);
}

std::string upload_file_name(const fs::path& file) {
  const std::string name = file.filename().native();
  return name.empty() ? std::string("file") : to_utf8_lossy(name);
}

Result<std::string> hash_upload_file(const fs::path& file) { return sha256_file_hex(file); }

Result<std::string> read_upload_chunk(const fs::path& file, std::uint64_t offset, std::size_t length) {
  auto fd = open_upload_file(file);
  if (!fd) return fail(fd.error());
  std::string chunk(length, '\0');
  std::size_t done = 0;
  while (done < length) {
    // A read may return less than was asked, so the loop goes on from `done`: with offset 4194304
    // and 1000 bytes read, the next read starts at 4195304.
    const ssize_t got = ::pread(fd->get(), chunk.data() + done, length - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(system_error(errno));
    if (got == 0) return fail(api_error(0, code_file, "The file got shorter while it was being uploaded."));
    done += static_cast<std::size_t>(got);
  }
  return chunk;
}

Status append_upload_file(const fs::path& file, std::string& out, std::string_view too_large_text) {
  auto fd = open_upload_file(file);
  if (!fd) return fail(fd.error());
  const std::size_t start = out.size();
  for (;;) {
    const std::size_t have = out.size();
    // Counts only what this call appended, not what `out` held before. Exactly 104857600 bytes
    // pass, and one more fails.
    if (have - start > largest_upload) return fail(api_error(0, "too_large", too_large_text));
    out.resize(have + read_step);
    const ssize_t got = ::read(fd->get(), out.data() + have, read_step);
    // Saved at once, because the resize below could overwrite errno.
    const int error = errno;
    out.resize(have + static_cast<std::size_t>(got > 0 ? got : 0));
    if (got < 0 && error == EINTR) continue;
    if (got < 0) return fail(system_error(error));
    if (got == 0) return {};
  }
}

}  // namespace hv
