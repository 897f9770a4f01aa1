/*
 * Fills one open file from another: copy_data tries the ways of copying in turn, and the mode is
 * set only once the data is complete. Both descriptors stay open, and a failure is answered as the
 * errno of the call that failed.
 */
#include "drive/file_copy.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "lib/api_error.h"

namespace hv::drive {
namespace {

// Errors that say the kernel's copy cannot be used between these two files, not that copying failed.
bool kernel_copy_unsupported(int error) {
  return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF;
}

std::error_code copy_by_reading(int from, int to) {
  std::vector<char> buffer(1024 * 1024);
  for (;;) {
    const ssize_t got = ::read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return last_error();
    if (got == 0) return {};
    // A write may take less than it is offered: if 600 of 1000 bytes are written, the next round
    // offers the last 400.
    for (ssize_t put = 0; put < got;) {
      const ssize_t written = ::write(to, buffer.data() + put, static_cast<std::size_t>(got - put));
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) return last_error();
      put += written;
    }
  }
}

std::error_code copy_data(int from, int to) {
  if (::ioctl(to, FICLONE, from) == 0) return {};
  bool copied_any = false;
  for (;;) {
    // Null offsets make the call advance both files' own positions, so each round continues where
    // the last one ended.
    const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
    if (copied > 0) {
      copied_any = true;
      continue;
    }
    if (copied == 0) return {};
    if (errno == EINTR) continue;
    // Changing over to plain reads is allowed only before any bytes have moved; later the same
    // error ends the copy.
    if (!copied_any && kernel_copy_unsupported(errno)) return copy_by_reading(from, to);
    return last_error();
  }
}

}  // namespace

std::error_code copy_file_contents(int from, int to, unsigned mode) {
  if (auto error = copy_data(from, to)) return error;
  // The mask drops the file-type bits: 0100644 becomes 0644.
  if (::fchmod(to, static_cast<mode_t>(mode & 07777)) != 0) return last_error();
  return {};
}

}  // namespace hv::drive
