#include "drive/drive_status.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "lib/unique_fd.h"

namespace hv::drive {
namespace {

constexpr const char* write_check_name = ".halvanto-write-check";

struct DirClose {
  void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirPtr = std::unique_ptr<DIR, DirClose>;

// Creates the check file exclusively, so a link placed at its name is never followed, and removes it.
// A name left over from an earlier check is cleared once and tried again.
bool write_check(int root) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    UniqueFd file(::openat(root, write_check_name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    const int error = errno;
    ::unlinkat(root, write_check_name, 0);
    if (file) return true;
    if (error != EEXIST) return false;
  }
  return false;
}

// Opens a directory below the root without following a link anywhere on the way, so the walk
// never leaves the folder and cannot loop.
UniqueFd open_below(int root, const std::string& relative) {
  open_how how{};
  how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
  const long fd = ::syscall(SYS_openat2, root, relative.c_str(), &how, sizeof how);
  if (fd >= 0) return UniqueFd(static_cast<int>(fd));
  // Kernels before 5.6, or sandboxes that refuse the call: the last component is still never a link.
  if (errno == ENOSYS || errno == EPERM) return UniqueFd(::openat(root, relative.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
  return UniqueFd();
}

void walk(int root, DriveStatus& status) {
  std::vector<std::string> stack{"."};
  while (!stack.empty()) {
    const std::string relative = std::move(stack.back());
    stack.pop_back();
    UniqueFd fd = open_below(root, relative);
    if (!fd) continue;
    const int dir_fd = fd.get();
    DirPtr dir(::fdopendir(dir_fd));
    if (!dir) continue;
    fd.release();  // the listing owns it now
    while (const dirent* entry = ::readdir(dir.get())) {
      const char* name = entry->d_name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      bool is_dir = entry->d_type == DT_DIR;
      struct stat info {};
      if (entry->d_type == DT_UNKNOWN || !is_dir) {
        if (::fstatat(dir_fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        is_dir = S_ISDIR(info.st_mode);
      }
      if (is_dir) {
        if (name[0] != '.') stack.push_back(relative == "." ? std::string(name) : relative + '/' + name);
        continue;
      }
      status.files += 1;
      status.bytes += static_cast<std::uint64_t>(info.st_size);
    }
  }
}

}  // namespace

nlohmann::json to_json(const DriveStatus& status) {
  return {{"online", status.online}, {"writable", status.writable}, {"files", status.files}, {"bytes", status.bytes}};
}

DriveStatus scan_case_folder(const std::filesystem::path& root) {
  DriveStatus status;
  struct stat info {};
  if (::stat(root.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return status;
  status.online = true;
  // A handle on the folder itself, which needs no permission; what is below is opened relative to it.
  UniqueFd fd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!fd) return status;
  status.writable = write_check(fd.get());
  walk(fd.get(), status);
  return status;
}

}  // namespace hv::drive
