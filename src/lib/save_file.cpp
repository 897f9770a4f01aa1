#include "lib/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>

#include "lib/text.h"
#include "lib/unique_fd.h"
#include "lib/utf8.h"

namespace hv {
namespace fs = std::filesystem;

namespace {

// What the sibling's name adds to the target's: ".", ".", eight hexadecimal digits and ".saving".
constexpr std::size_t sibling_extra = 17;

// A new, exclusively created sibling of `target`, so nothing else can be writing to it.
Result<std::pair<fs::path, UniqueFd>> create_sibling(const fs::path& target) {
  // The sibling must be a name the folder takes wherever the target's is: a long target name is cut
  // (at a character's start) so that the sibling's stays within the longest name.
  std::string name = target.filename().string();
  cut_at_char_boundary(name, NAME_MAX - sibling_extra);
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    fs::path sibling = target;
    char suffix[9];
    std::snprintf(suffix, sizeof suffix, "%08x", random());
    sibling.replace_filename(concat(".", name, ".", std::string_view(suffix), ".saving"));
    UniqueFd fd(::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd) return std::pair{std::move(sibling), std::move(fd)};
    if (errno != EEXIST) return fail(api_error_from_io("file", last_error()));
  }
  return fail(api_error_from_io("file", std::make_error_code(std::errc::file_exists)));
}

}  // namespace

Status write_all(int fd, std::span<const std::uint8_t> content, std::string_view code) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return fail(api_error_from_io(code, last_error()));
    if (written == 0) return fail(api_error(0, code, "failed to write whole buffer"));
    content = content.subspan(static_cast<std::size_t>(written));
  }
  return {};
}

Status write_whole_file(const fs::path& dest, std::span<const std::uint8_t> content) {
  // A link chosen in the save dialog is written through, as opening it would: replace its target.
  struct stat link{};
  std::error_code ec;
  const bool is_link = ::lstat(dest.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  const fs::path target = is_link ? fs::weakly_canonical(dest, ec) : dest;
  if (ec) return fail(api_error_from_io("file", ec));

  struct stat existing{};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode))
    return fail(api_error_from_io("file", std::make_error_code(std::errc::is_a_directory)));
  // A pipe or device is refused without being opened: opening a pipe waits until something reads it,
  // and the save dialogs' writes run on the main thread, where that would hold every window.
  if (exists && !S_ISREG(existing.st_mode)) return fail(not_a_file_error());

  auto sibling = create_sibling(target);
  if (!sibling) return fail(sibling.error());
  auto& [sibling_path, fd] = *sibling;
  Status written = write_all(fd.get(), content, "file");
  if (written && exists && ::fchmod(fd.get(), existing.st_mode & 07777) != 0)
    written = fail(api_error_from_io("file", last_error()));
  if (written && ::fsync(fd.get()) != 0) written = fail(api_error_from_io("file", last_error()));
  if (written && ::close(fd.release()) != 0) written = fail(api_error_from_io("file", last_error()));
  if (written && ::rename(sibling_path.c_str(), target.c_str()) != 0)
    written = fail(api_error_from_io("file", last_error()));
  if (!written) ::unlink(sibling_path.c_str());
  return written;
}

}  // namespace hv
