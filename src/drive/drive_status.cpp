#include "drive/drive_status.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "lib/unique_fd.h"

namespace hv::drive {
namespace {

constexpr const char* write_check_name = ".halvanto-write-check";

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
  if (errno == ENOSYS || errno == EPERM)
    return UniqueFd(::openat(root, relative.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
  return UniqueFd();
}

struct Totals {
  std::uint64_t files = 0;
  std::uint64_t bytes = 0;
};

// Lists one directory: counts what is not a directory and answers the directories to walk next.
// Directory entries say their own type on most file systems, so only files need a status.
void list_directory(int root, const std::string& relative, Totals& totals, std::vector<std::string>& below) {
  UniqueFd fd = open_below(root, relative);
  if (!fd) return;
  const int dir_fd = fd.get();
  DirStream dir(::fdopendir(dir_fd));
  if (!dir) return;
  fd.release();  // the listing owns it now
  while (const dirent* entry = ::readdir(dir.get())) {
    const char* name = entry->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    bool is_dir = entry->d_type == DT_DIR;
    struct stat info{};
    if (!is_dir) {
      if (::fstatat(dir_fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
      is_dir = S_ISDIR(info.st_mode);
    }
    if (is_dir) {
      if (name[0] != '.') below.push_back(relative == "." ? std::string(name) : relative + '/' + name);
      continue;
    }
    totals.files += 1;
    totals.bytes += static_cast<std::uint64_t>(info.st_size);
  }
}

// The walk: one explicit stack of directories, shared by a few threads, because taking the status of
// every file is bound by the disk's latency (a network drive answers each one slowly) rather than by
// the processor. It ends when the stack is empty and no thread is listing.
class Walk {
 public:
  explicit Walk(int root) : root_(root), stack_{"."} {}

  // The calling thread walks too, so the walk goes on (more slowly) when no helper can be started.
  Totals run() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, max_threads);
    std::vector<Totals> totals(count);
    {
      std::vector<std::jthread> helpers;
      try {
        for (unsigned i = 1; i < count; ++i) helpers.emplace_back([this, &mine = totals[i]] { work(mine); });
      } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch): the helpers that started share the work
      }
      work(totals[0]);
    }
    Totals sum;
    for (const Totals& t : totals) {
      sum.files += t.files;
      sum.bytes += t.bytes;
    }
    return sum;
  }

 private:
  static constexpr unsigned max_threads = 8;

  void work(Totals& totals) {
    std::vector<std::string> below;
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return !stack_.empty() || listing_ == 0; });
      if (stack_.empty()) break;  // and nobody is listing: nothing more can come
      const std::string relative = std::move(stack_.back());
      stack_.pop_back();
      ++listing_;
      lock.unlock();
      below.clear();
      list_directory(root_, relative, totals, below);
      lock.lock();
      --listing_;
      for (auto& folder : below) stack_.push_back(std::move(folder));
      changed_.notify_all();
    }
  }

  int root_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> stack_;
  unsigned listing_ = 0;
};

}  // namespace

Json to_json(const DriveStatus& status) {
  return {{"online", status.online}, {"writable", status.writable}, {"files", status.files}, {"bytes", status.bytes}};
}

DriveStatus scan_case_folder(const std::filesystem::path& root) {
  DriveStatus status;
  struct stat info{};
  if (::stat(root.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return status;
  status.online = true;
  // A handle on the folder itself, which needs no permission; what is below is opened relative to it.
  UniqueFd fd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!fd) return status;
  status.writable = write_check(fd.get());
  const Totals totals = Walk(fd.get()).run();
  status.files = totals.files;
  status.bytes = totals.bytes;
  return status;
}

}  // namespace hv::drive
