/*
 * Decides whether a requested file may be shown. Folders and requests are first brought to their
 * real paths, then compared by component with is_within. The mutex guards the folder list, which
 * can grow while requests are resolved; the temporary folder is fixed at construction and needs no
 * lock.
 */
#include "lib/asset_scope.h"

#include <algorithm>

namespace hv {
namespace fs = std::filesystem;

namespace {

// A path that cannot be resolved, for instance because it does not exist yet, is only tidied as
// text, with its links left unfollowed.
fs::path real_or_normal(const fs::path& path) {
  std::error_code ec;
  fs::path real = fs::canonical(path, ec);
  return ec ? path.lexically_normal() : real;
}

}  // namespace

bool is_within(const fs::path& base, const fs::path& path) {
  auto b = base.begin();
  auto p = path.begin();
  for (; b != base.end(); ++b, ++p) {
    if (b->empty()) continue;  // a trailing separator of the base
    if (p == path.end() || *b != *p) return false;
  }
  return true;
}

AssetScope::AssetScope(const fs::path& temp_dir) : temp_dir_(real_or_normal(temp_dir)) {}

void AssetScope::allow_folder(const fs::path& folder) {
  // The disk is consulted before the lock is taken, so a slow volume does not hold up resolve.
  const fs::path real = real_or_normal(fs::absolute(folder));
  std::lock_guard lock(mutex_);
  if (std::find(folders_.begin(), folders_.end(), real) == folders_.end()) folders_.push_back(real);
}

std::optional<fs::path> AssetScope::resolve(const fs::path& requested) const {
  if (!requested.is_absolute()) return std::nullopt;
  std::error_code ec;
  fs::path real = fs::canonical(requested, ec);
  if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;

  // "$TEMP/halvanto-*/**": a file anywhere below a temporary folder whose name begins "halvanto-".
  if (is_within(temp_dir_, real)) {
    const fs::path rest = real.lexically_relative(temp_dir_);
    auto first = rest.begin();
    // With /tmp as the temporary folder, /tmp/halvanto-a/x.pdf passes; a file /tmp/halvanto-a is
    // refused, as no component follows the first.
    if (first != rest.end() && first->string().starts_with("halvanto-") && std::next(first) != rest.end()) return real;
  }
  std::lock_guard lock(mutex_);
  for (const auto& folder : folders_) {
    if (is_within(folder, real) && real != folder) return real;
  }
  return std::nullopt;
}

}  // namespace hv
