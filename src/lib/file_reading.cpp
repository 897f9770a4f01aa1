#include "lib/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace hv {
namespace {

ApiError file_error(int error) { return api_error_from_io("file", {error, std::generic_category()}); }

}  // namespace

Result<std::optional<UniqueFd>> open_for_reading(const std::filesystem::path& path) {
  // Regular files ignore O_NONBLOCK, so reading the files we do read is unchanged.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd && errno == ENOENT) return std::optional<UniqueFd>();
  if (!fd) return fail(file_error(errno));
  struct stat info{};
  if (::fstat(fd.get(), &info) != 0) return fail(file_error(errno));
  // A folder keeps the system's own answer, as reading it would give.
  if (S_ISDIR(info.st_mode)) return fail(file_error(EISDIR));
  if (!S_ISREG(info.st_mode)) return fail(not_a_file_error());
  return std::optional<UniqueFd>(std::move(fd));
}

}  // namespace hv
