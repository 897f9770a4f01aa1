#include "drive/add_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "drive/case_path.h"
#include "drive/drive_errors.h"
#include "drive/file_copy.h"
#include "lib/asset_scope.h"
#include "lib/sha256.h"
#include "lib/text.h"
#include "lib/unique_fd.h"
#include "lib/utf8.h"

namespace hv::drive {
namespace fs = std::filesystem;

namespace {

struct Claimed {
  fs::path path;
  UniqueFd fd;
};

// Creates the first free candidate in `folder`. Creation is exclusive and never follows a link at the
// name, so a name that anything (even a dangling link) holds counts as taken.
Result<Claimed> claim_free_name(const fs::path& folder, const fs::path& name) {
  for (unsigned n = 1;; ++n) {
    fs::path candidate = folder / (n == 1 ? name.native() : numbered_name(name, n));
    UniqueFd fd(::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd) return Claimed{std::move(candidate), std::move(fd)};
    if (errno != EEXIST) return fail(drive_error(last_error()));
  }
}

// Copies `source` into a free name in the destination folder below the real root; the copy's path.
Result<fs::path> copy_into(const fs::path& real_root, std::string_view subfolder, const fs::path& source,
                           const struct stat& source_info) {
  auto destination = resolve_in_case_folder(real_root, subfolder);
  if (!destination) return fail(destination.error());
  if (auto inside = inside_case_folder(real_root, *destination, code_drive); !inside) return fail(inside.error());
  std::error_code error;
  fs::create_directories(*destination, error);
  if (error) return fail(drive_error(error));
  const fs::path real_destination = fs::canonical(*destination, error);
  if (error) return fail(drive_error(error));
  if (!is_within(real_root, real_destination)) return fail(outside_error());

  // The source was a regular file when looked at, but something else may stand at its name by now: a
  // pipe opened waiting would hold this worker until a writer came, so it is opened without waiting
  // and copied only when it is still a regular file.
  UniqueFd from(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!from) return fail(drive_error(last_error()));
  struct stat opened{};
  if (::fstat(from.get(), &opened) != 0) return fail(drive_error(last_error()));
  if (!S_ISREG(opened.st_mode)) return fail(not_a_file_error());
  auto claimed = claim_free_name(real_destination, source.filename());
  if (!claimed) return fail(claimed.error());
  if (auto copy_error = copy_file_contents(from.get(), claimed->fd.get(), source_info.st_mode)) {
    ::unlink(claimed->path.c_str());  // no half copy stays behind
    return fail(drive_error(copy_error));
  }
  if (::close(claimed->fd.release()) != 0) {
    const auto close_error = last_error();
    ::unlink(claimed->path.c_str());
    return fail(drive_error(close_error));
  }
  return std::move(claimed->path);
}

}  // namespace

Json to_json(const AddedFile& file) {
  return {{"relativePath", file.relative_path},
          {"filename", file.filename},
          {"size", file.size},
          {"sha256", file.sha256},
          {"inPlace", file.in_place}};
}

std::string numbered_name(const fs::path& name, unsigned n) {
  const std::string stem = name.stem().empty() ? std::string("file") : name.stem().string();
  return concat(stem, " (", n, ")", name.extension().string());
}

Result<AddedFile> add_file_to_case(const fs::path& root, std::string_view subfolder, const fs::path& file) {
  std::error_code error;
  const fs::path real_root = fs::canonical(root, error);
  if (error) return fail(offline_error());
  const fs::path real_file = fs::canonical(file, error);
  if (error) return fail(file_error(error));
  struct stat info{};
  if (::stat(real_file.c_str(), &info) != 0) return fail(file_error(last_error()));
  if (!S_ISREG(info.st_mode)) return fail(not_a_file_error());

  AddedFile added;
  added.in_place = is_within(real_root, real_file);
  fs::path target = real_file;
  if (!added.in_place) {
    auto copy = copy_into(real_root, subfolder, real_file, info);
    if (!copy) return fail(copy.error());
    target = std::move(*copy);
  }

  struct stat target_info{};
  if (::stat(target.c_str(), &target_info) != 0) return fail(file_error(last_error()));
  added.size = static_cast<std::uint64_t>(target_info.st_size);
  auto digest = sha256_file_hex(target);
  if (!digest) return fail(digest.error());
  added.sha256 = std::move(*digest);
  auto relative = relative_text(real_root, target);
  if (!relative) return fail(relative.error());
  added.relative_path = std::move(*relative);
  added.filename = to_utf8_lossy(target.filename().native());
  return added;
}

}  // namespace hv::drive
