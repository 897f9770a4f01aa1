/*
 * Writes fetched files into a folder of this process and removes that folder again.
 * write_temp_file gets the folder as an open descriptor from open_app_temp_dir and creates the
 * file relative to it, so the file lands in the folder that was checked even if the path is
 * replaced meanwhile. clear_app_temp_dir works from the path, which app_temp_dir computes anew at
 * each call.
 */
#include "server/temp_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "lib/text.h"
#include "lib/unique_fd.h"

namespace hv {
namespace fs = std::filesystem;

namespace {

ApiError not_ours(const fs::path& folder) {
  return api_error_owned(0, "cache", concat("The temporary folder ", folder.string(), " belongs to someone else."));
}

// The folder, opened without following a link, after checking that this user owns it.
Result<UniqueFd> open_app_temp_dir() {
  const fs::path folder = app_temp_dir();
  std::error_code ec;
  fs::create_directories(folder.parent_path(), ec);
  if (ec) return fail(api_error_from_io("cache", ec));
  // EEXIST is normal from the second file on; the checks below decide whether the existing folder
  // is used.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return fail(api_error_from_io("cache", last_error()));

  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir) {
    // These two mean that a link or something other than a directory sits at the path.
    if (errno == ELOOP || errno == ENOTDIR) return fail(not_ours(folder));
    return fail(api_error_from_io("cache", last_error()));
  }
  struct stat info{};
  if (::fstat(dir.get(), &info) != 0) return fail(api_error_from_io("cache", last_error()));
  if (info.st_uid != ::geteuid()) return fail(not_ours(folder));
  // Only this user may list or read what was fetched, whatever the file-creation mask.
  if ((info.st_mode & 07777) != 0700 && ::fchmod(dir.get(), 0700) != 0) {
    return fail(api_error_from_io("cache", last_error()));
  }
  return dir;
}

}  // namespace

fs::path app_temp_dir() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  return base / ("halvanto-" + std::to_string(::getpid()));
}

Result<fs::path> write_temp_file(std::string_view name, std::string_view content) {
  auto dir = open_app_temp_dir();
  if (!dir) return fail(dir.error());
  const std::string file(name);
  // O_EXCL makes a name that already exists an error, so an earlier file is never overwritten.
  UniqueFd out(::openat(dir->get(), file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!out) return fail(api_error_from_io("cache", last_error()));
  for (std::size_t written = 0; written < content.size();) {
    const ssize_t n = ::write(out.get(), content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A short write goes on from where it stopped; a zero result counts as an I/O error, or the
    // loop might never end.
    if (n <= 0) {
      const std::error_code error = n < 0 ? last_error() : std::make_error_code(std::errc::io_error);
      ::unlinkat(dir->get(), file.c_str(), 0);
      return fail(api_error_from_io("cache", error));
    }
    written += static_cast<std::size_t>(n);
  }
  // close can report a late write error. release() gives up ownership first, so the descriptor is
  // not closed twice.
  if (::close(out.release()) != 0) {
    const std::error_code error = last_error();
    ::unlinkat(dir->get(), file.c_str(), 0);
    return fail(api_error_from_io("cache", error));
  }
  return app_temp_dir() / file;
}

void clear_app_temp_dir() {
  const fs::path folder = app_temp_dir();
  struct stat info{};
  // lstat looks at a link itself, so a link at this path is left alone.
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return;
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace hv
