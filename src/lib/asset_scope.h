// Which local files pages may show through the local-file scheme: files below the per-process
// temporary folders ("$TEMP/halvanto-*/**") and below the case folders allowed at run time. Judged on
// real paths, so a link inside an allowed folder cannot reach outside it.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

namespace hv {

// True when `path` is `base` or lies below it, compared component by component ("/mnt/case" does not
// hold "/mnt/case2"). Both paths must already be absolute and normal.
bool is_within(const std::filesystem::path& base, const std::filesystem::path& path);

class AssetScope {
 public:
  explicit AssetScope(const std::filesystem::path& temp_dir);

  // Adds the folder and everything below it. Callable from any thread.
  void allow_folder(const std::filesystem::path& folder);

  // The real path of `requested` when it is an existing file in scope.
  std::optional<std::filesystem::path> resolve(const std::filesystem::path& requested) const;

 private:
  std::filesystem::path temp_dir_;
  mutable std::mutex mutex_;
  std::vector<std::filesystem::path> folders_;
};

}  // namespace hv
