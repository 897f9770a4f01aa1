/*
 * Answers the calls made on a case folder: a handler reads its arguments, gets the file work done
 * and turns the outcome into JSON or an error. Handlers given a relative path first resolve it by
 * its text; the check on the disk, which catches links leading outside, follows in the handler or
 * in the function it calls. Longer file work goes to the blocking pool while the handler waits,
 * and brief checks are made in place. The constants at the end bind each handler to its name,
 * arguments and place of running.
 */
#include "drive/drive_commands.h"

#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "drive/add_file.h"
#include "drive/case_files.h"
#include "drive/case_path.h"
#include "drive/drive_errors.h"
#include "drive/drive_status.h"
#include "drive/text_extraction.h"
#include "lib/utf8.h"

namespace hv::drive {
namespace fs = std::filesystem;

namespace {

// A case-folder reference read from a call: the root as given and the path resolved inside it.
struct CaseFile {
  fs::path root;
  fs::path path;
};

// The arguments of the commands on the folder, and on one file in it.
constexpr ArgSpec root_args[] = {{"root", ArgType::text}};
constexpr ArgSpec case_file_args[] = {{"root", ArgType::text}, {"relativePath", ArgType::text}};

// Resolves `relativePath` inside `root` ("bad_path" for a refused path).
Result<CaseFile> case_file(const Args& args) {
  const std::string& root = args.text("root");
  auto path = resolve_in_case_folder(root, args.text("relativePath"));
  if (!path) return fail(path.error());
  return CaseFile{root, std::move(*path)};
}

// Runs the file work on the blocking pool and waits; a job that threw becomes `join_error`.
template <class Work>
auto on_blocking_pool(App& app, Work work) -> decltype(work()) {
  // Jobs capture the handlers' locals by reference, so this must not return before the job has
  // ended.
  try {
    return app.runtime.blocking(std::move(work));
  } catch (const std::exception& error) {
    return fail(join_error(error.what()));
  }
}

bool is_folder(const fs::path& path) {
  // Follows links, so a link to a folder counts as one; a path whose status cannot be read counts
  // as no folder.
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A write target must name a file below the root, not the root or a folder by a trailing "/" or ".".
bool names_a_file(std::string_view relative_path) {
  // "notes/" has an empty last name and "notes/." has ".", so both are refused, as is an empty
  // path; "notes/a.txt" passes.
  const fs::path name = fs::path(relative_path).filename();
  return !name.empty() && name != ".";
}

// The text of a file in the case folder; a kind that is not read answers "" without the disk.
Result<std::string> case_text(const fs::path& root, const fs::path& path) {
  if (text_kind(path) == TextKind::none) return std::string();
  // Must come before the extraction, which is given only the path and not the root to compare it
  // with.
  if (auto inside = inside_case_folder(root, path, code_file); !inside) return fail(inside.error());
  return extract_text(path);
}

}  // namespace

// Stands between the two unnamed namespaces because the header declares it for other files.
ApiError join_error(std::string_view description) { return api_error(0, code_drive, description); }

namespace {

Result<Json> drive_status(App& app, const Args& args) {
  const std::string& root = args.text("root");
  // The scan has no failure of its own, but the return type is spelled out as a Result so that a
  // job that threw can still be answered as an error.
  auto status = on_blocking_pool(app, [&]() -> Result<DriveStatus> { return scan_case_folder(root); });
  if (!status) return fail(status.error());
  return to_json(*status);
}

Result<Json> drive_allow(App& app, const Args& args) {
  const std::string& root = args.text("root");
  // The asset scope is widened only for a folder that is there now; otherwise the answer is
  // "offline" and the scope stays as it was.
  if (!is_folder(root)) return fail(offline_error());
  app.shell.widen_asset_scope(root);
  return Json(nullptr);
}

constexpr ArgSpec drive_add_args[] = {{"root", ArgType::text}, {"subfolder", ArgType::text}, {"file", ArgType::text}};
Result<Json> drive_add(App& app, const Args& args) {
  auto added = on_blocking_pool(
      app, [&] { return add_file_to_case(args.text("root"), args.text("subfolder"), args.text("file")); });
  if (!added) return fail(added.error());
  return to_json(*added);
}

Result<Json> drive_fingerprint(App& app, const Args& args) {
  const auto file = case_file(args);
  if (!file) return fail(file.error());
  return on_blocking_pool(app, [&] { return fingerprint_case_file(file->root, file->path); });
}

Result<Json> drive_path(App&, const Args& args) {
  const auto file = case_file(args);
  if (!file) return fail(file.error());
  // The code passed in serves as a marker: a system error comes back as "missing" and is swapped
  // for the fixed 404 answer, while a path that leads outside keeps its "bad_path".
  if (auto inside = inside_case_folder(file->root, file->path, code_missing); !inside) {
    return fail(inside.error().code == code_missing ? missing_error() : inside.error());
  }
  struct stat info{};
  // A folder, pipe or device at the path is answered like a file that is gone.
  if (::stat(file->path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return fail(missing_error());
  return to_utf8_lossy(file->path.native());
}

Result<Json> drive_text(App& app, const Args& args) {
  const auto file = case_file(args);
  if (!file) return fail(file.error());
  return on_blocking_pool(app, [&] { return case_text(file->root, file->path); });
}

Result<Json> drive_read(App& app, const Args& args) {
  const auto file = case_file(args);
  if (!file) return fail(file.error());
  auto text = on_blocking_pool(app, [&] { return read_case_text(file->root, file->path); });
  if (!text) return fail(text.error());
  // No file gives an empty Json value, while an empty file gives "", so the caller can tell them
  // apart.
  return *text ? Json(std::move(**text)) : Json();
}

constexpr ArgSpec drive_write_args[] = {
    {"root", ArgType::text}, {"relativePath", ArgType::text}, {"text", ArgType::text}};
Result<Json> drive_write(App& app, const Args& args) {
  const auto file = case_file(args);
  if (!file) return fail(file.error());
  // Without this an empty path would make the root itself the target, and the partial sibling
  // would be created beside the case folder instead of in it.
  if (!names_a_file(args.text("relativePath"))) return fail(not_a_file_error());
  auto written = on_blocking_pool(app, [&] { return write_case_file(file->root, file->path, args.text("text")); });
  if (!written) return fail(written.error());
  return Json(nullptr);
}

Result<Json> drive_reveal(App& app, const Args& args) {
  const auto file = case_file(args);
  if (!file) return fail(file.error());
  if (auto inside = inside_case_folder(file->root, file->path, code_drive); !inside) return fail(inside.error());
  // The folder itself, else the file's folder (the file need not exist any more), else the root.
  std::optional<fs::path> select;
  fs::path folder = file->path;
  if (!is_folder(folder)) {
    std::error_code error;
    // For a deleted "a/b.txt" the folder "a" is shown with nothing selected; a failed look at the
    // disk has the same effect.
    if (fs::exists(file->path, error)) select = file->path;
    folder = file->path.has_parent_path() ? file->path.parent_path() : file->root;
  }
  if (auto error = app.revealer.reveal(folder, select)) return fail(api_error(0, code_drive, *error));
  return Json(nullptr);
}

}  // namespace

// The header's extern declarations let other files link to these constants; constexpr alone would
// keep them private to this one.
constexpr Command drive_status_command{"drive_status", Runs::task, Rejects::error_object, root_args, drive_status};
constexpr Command drive_allow_command{"drive_allow", Runs::dispatcher, Rejects::error_object, root_args, drive_allow};
constexpr Command drive_add_command{"drive_add", Runs::task, Rejects::error_object, drive_add_args, drive_add};
constexpr Command drive_fingerprint_command{"drive_fingerprint", Runs::task, Rejects::error_object, case_file_args,
                                            drive_fingerprint};
constexpr Command drive_path_command{"drive_path", Runs::dispatcher, Rejects::error_object, case_file_args, drive_path};
constexpr Command drive_text_command{"drive_text", Runs::task, Rejects::error_object, case_file_args, drive_text};
constexpr Command drive_read_command{"drive_read", Runs::task, Rejects::error_object, case_file_args, drive_read};
constexpr Command drive_write_command{"drive_write", Runs::task, Rejects::error_object, drive_write_args, drive_write};
constexpr Command drive_reveal_command{"drive_reveal", Runs::dispatcher, Rejects::error_object, case_file_args,
                                       drive_reveal};

}  // namespace hv::drive
