#include "drive/case_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "drive/case_path.h"
#include "drive/drive_errors.h"
#include "lib/file_reading.h"
#include "lib/save_file.h"
#include "lib/sha256.h"
#include "lib/unique_fd.h"
#include "lib/utf8.h"

namespace hv::drive {
namespace fs = std::filesystem;

namespace {

Result<std::string> read_to_end(int fd) {
  std::string content;
  struct stat info{};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(file_error(last_error()));
    if (got == 0) return content;
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

// Makes a finished rename last through a crash of the machine; folders that cannot be flushed (some
// network disks) are left to the disk's own timing.
void flush_folder(const fs::path& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) ::fsync(fd.get());
}

// The partial sibling, created or truncated. Only a regular file or nothing may stand at its name: a
// link could lead outside the folder (refused by O_NOFOLLOW), and a pipe would hold the worker until
// something read it, so it is opened without waiting and refused unless what was opened is a file.
Result<UniqueFd> open_partial(const fs::path& partial) {
  UniqueFd fd(::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
  // ENXIO: a pipe that nothing reads, or a device that is not there.
  if (!fd && errno == ENXIO) return fail(in_the_way_error(partial.filename().string()));
  if (!fd) return fail(drive_error(last_error()));
  struct stat info{};
  if (::fstat(fd.get(), &info) != 0) return fail(drive_error(last_error()));
  if (!S_ISREG(info.st_mode)) return fail(in_the_way_error(partial.filename().string()));
  return fd;
}

// Fills the partial sibling and makes its content last; the sibling is closed either way.
Status fill_partial(UniqueFd fd, std::string_view text) {
  if (auto written = write_all(fd.get(), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, code_drive);
      !written) {
    return written;
  }
  if (::fsync(fd.get()) != 0) return fail(drive_error(last_error()));
  if (::close(fd.release()) != 0) return fail(drive_error(last_error()));
  return {};
}

}  // namespace

Result<std::optional<std::string>> read_case_text(const fs::path& root, const fs::path& path) {
  if (auto inside = inside_case_folder(root, path, code_file); !inside) return fail(inside.error());
  auto fd = open_for_reading(path);
  if (!fd) return fail(fd.error());
  if (!*fd) return std::optional<std::string>();
  auto content = read_to_end((*fd)->get());
  if (!content) return fail(content.error());
  if (!is_valid_utf8(*content)) return fail(invalid_utf8_error());
  return std::optional<std::string>(std::move(*content));
}

fs::path partial_sibling(const fs::path& target) {
  fs::path partial = fs::path(target).replace_extension("partial");
  // A target named "*.partial" would be its own sibling: truncated first, and removed by a failed write.
  if (partial == target) partial += ".partial";
  return partial;
}

Status write_case_file(const fs::path& root, const fs::path& target, std::string_view text) {
  struct stat root_info{};
  if (::stat(root.c_str(), &root_info) != 0 || !S_ISDIR(root_info.st_mode)) return fail(offline_error());
  if (auto inside = inside_case_folder(root, target, code_drive); !inside) return fail(inside.error());
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (error) return fail(drive_error(error));

  const fs::path partial = partial_sibling(target);
  auto fd = open_partial(partial);
  if (!fd) return fail(fd.error());
  // A sibling that could not be filled goes: left behind, it would hold the disk space that ran out
  // and be counted as a file of the case. Only a failed rename leaves it, whole, beside the target.
  if (auto filled = fill_partial(std::move(*fd), text); !filled) {
    ::unlink(partial.c_str());
    return filled;
  }
  if (::rename(partial.c_str(), target.c_str()) != 0) return fail(drive_error(last_error()));
  flush_folder(target.parent_path());
  return {};
}

Result<std::string> fingerprint_case_file(const fs::path& root, const fs::path& path) {
  if (auto inside = inside_case_folder(root, path, code_file); !inside) return fail(inside.error());
  auto fd = open_for_reading(path);
  if (!fd) return fail(fd.error());
  if (!*fd) return fail(missing_error());
  return sha256_hex((*fd)->get());
}

}  // namespace hv::drive
