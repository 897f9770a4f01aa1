/*
 * Keeps paths inside a case folder in two steps: a rule on the text alone, then a comparison of
 * real locations on the disk. Callers resolve first and check the disk afterwards, because the
 * text cannot show where a link leads. The reverse direction turns a path below a base back into
 * text.
 */
#include "drive/case_path.h"

#include "drive/drive_errors.h"
#include "lib/asset_scope.h"
#include "lib/utf8.h"

namespace hv::drive {
namespace fs = std::filesystem;

Result<fs::path> resolve_in_case_folder(const fs::path& root, std::string_view relative_path) {
  if (relative_path.starts_with('/')) return fail(outside_error());
  const fs::path relative(relative_path);
  if (relative.has_root_name() || relative.has_root_directory()) return fail(outside_error());
  for (const auto& component : relative) {
    if (component == "..") return fail(outside_error());
  }
  return relative.empty() ? root : root / relative;
}

Status inside_case_folder(const fs::path& root, const fs::path& path, std::string_view code) {
  const auto real = [code](const fs::path& p) -> Result<fs::path> {
    std::error_code error;
    fs::path absolute = fs::absolute(p, error);
    // Weakly canonical, so that a write target that does not exist yet still resolves.
    if (!error) absolute = fs::weakly_canonical(absolute, error);
    if (error) return fail(api_error_from_io(code, error));
    return absolute;
  };
  const auto real_root = real(root);
  if (!real_root) return fail(real_root.error());
  const auto real_path = real(path);
  if (!real_path) return fail(real_path.error());
  if (!is_within(*real_root, *real_path)) return fail(outside_error());
  return {};
}

Result<std::string> relative_text(const fs::path& base, const fs::path& path) {
  if (!is_within(base, path)) return fail(outside_error());
  std::string out;
  for (const auto& component : path.lexically_relative(base)) {
    // The base itself compares as ".", so its text comes out empty.
    if (component.empty() || component == ".") continue;
    if (!out.empty()) out += '/';
    out += to_utf8_lossy(component.native());
  }
  return out;
}

}  // namespace hv::drive
