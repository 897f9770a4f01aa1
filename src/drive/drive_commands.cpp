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
#include "lib/args.h"

namespace hv::drive {
namespace fs = std::filesystem;

namespace {

// A case-folder reference read from a call: the root as given and the path resolved inside it.
struct CaseFile {
  fs::path root;
  fs::path path;
  std::string relative_path;
};

// Reads `root`, `relativePath` and, when asked for, `text`; then resolves the path. On failure the
// call is answered (a plain text for an unreadable argument, "bad_path" for a refused path) and
// nothing comes back.
std::optional<CaseFile> read_case_file(Call& call, std::string* text = nullptr) {
  const auto root = args::text(call, "root");
  if (!root) return call.answer.reject_text(root.error()), std::nullopt;
  auto relative = args::text(call, "relativePath");
  if (!relative) return call.answer.reject_text(relative.error()), std::nullopt;
  if (text) {
    auto given = args::text(call, "text");
    if (!given) return call.answer.reject_text(given.error()), std::nullopt;
    *text = std::move(*given);
  }
  auto path = resolve_in_case_folder(*root, *relative);
  if (!path) return call.answer.reject_error(path.error()), std::nullopt;
  return CaseFile{*root, std::move(*path), std::move(*relative)};
}

// Runs the file work on the blocking pool and waits; a job that threw becomes `join_error`.
template <class Work>
auto on_blocking_pool(App& app, Work work) -> decltype(work()) {
  try {
    return app.runtime.blocking(std::move(work));
  } catch (const std::exception& error) {
    return fail(join_error(error.what()));
  }
}

// Answers the job's value through `convert`, or its error.
template <class T, class Convert>
void settle(Answer& answer, Result<T> result, Convert convert) {
  if (!result) return answer.reject_error(result.error());
  answer.resolve(convert(std::move(*result)));
}

bool is_folder(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A write target must name a file below the root, not the root or a folder by a trailing "/" or ".".
bool names_a_file(std::string_view relative_path) {
  const fs::path name = fs::path(relative_path).filename();
  return !name.empty() && name != ".";
}

// The text of a file in the case folder; a kind that is not read answers "" without the disk.
Result<std::string> case_text(const fs::path& root, const fs::path& path) {
  if (text_kind(path) == TextKind::none) return std::string();
  if (auto inside = inside_case_folder(root, path, code_file); !inside) return fail(inside.error());
  return extract_text(path);
}

}  // namespace

ApiError join_error(std::string_view description) { return api_error(0, code_drive, description); }

void drive_status(App& app, Call call) {
  const auto root = args::text(call, "root");
  if (!root) return call.answer.reject_text(root.error());
  auto status = on_blocking_pool(app, [&]() -> Result<DriveStatus> { return scan_case_folder(*root); });
  settle(call.answer, std::move(status), [](const DriveStatus& s) { return to_json(s); });
}

void drive_allow(App& app, Call call) {
  const auto root = args::text(call, "root");
  if (!root) return call.answer.reject_text(root.error());
  if (!is_folder(*root)) return call.answer.reject_error(offline_error());
  app.shell.widen_asset_scope(*root);
  call.answer.resolve(nullptr);
}

void drive_add(App& app, Call call) {
  const auto root = args::text(call, "root");
  if (!root) return call.answer.reject_text(root.error());
  const auto subfolder = args::text(call, "subfolder");
  if (!subfolder) return call.answer.reject_text(subfolder.error());
  const auto file = args::text(call, "file");
  if (!file) return call.answer.reject_text(file.error());
  auto added = on_blocking_pool(app, [&] { return add_file_to_case(*root, *subfolder, *file); });
  settle(call.answer, std::move(added), [](const AddedFile& a) { return to_json(a); });
}

void drive_fingerprint(App& app, Call call) {
  const auto file = read_case_file(call);
  if (!file) return;
  auto digest = on_blocking_pool(app, [&] { return fingerprint_case_file(file->root, file->path); });
  settle(call.answer, std::move(digest), [](std::string hex) { return nlohmann::json(std::move(hex)); });
}

void drive_path(App&, Call call) {
  const auto file = read_case_file(call);
  if (!file) return;
  if (auto inside = inside_case_folder(file->root, file->path, code_missing); !inside) {
    return call.answer.reject_error(inside.error().code == code_missing ? missing_error() : inside.error());
  }
  struct stat info {};
  if (::stat(file->path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return call.answer.reject_error(missing_error());
  call.answer.resolve(to_utf8_lossy(file->path.native()));
}

void drive_text(App& app, Call call) {
  const auto file = read_case_file(call);
  if (!file) return;
  auto text = on_blocking_pool(app, [&] { return case_text(file->root, file->path); });
  settle(call.answer, std::move(text), [](std::string t) { return nlohmann::json(std::move(t)); });
}

void drive_read(App& app, Call call) {
  const auto file = read_case_file(call);
  if (!file) return;
  auto text = on_blocking_pool(app, [&] { return read_case_text(file->root, file->path); });
  settle(call.answer, std::move(text), [](std::optional<std::string> t) { return t ? nlohmann::json(std::move(*t)) : nlohmann::json(); });
}

void drive_write(App& app, Call call) {
  std::string text;
  const auto file = read_case_file(call, &text);
  if (!file) return;
  if (!names_a_file(file->relative_path)) return call.answer.reject_error(not_a_file_error());
  auto written = on_blocking_pool(app, [&] { return write_case_file(file->root, file->path, text); });
  if (!written) return call.answer.reject_error(written.error());
  call.answer.resolve(nullptr);
}

void drive_reveal(App& app, Call call) {
  const auto file = read_case_file(call);
  if (!file) return;
  if (auto inside = inside_case_folder(file->root, file->path, code_drive); !inside) {
    return call.answer.reject_error(inside.error());
  }
  // The folder itself, else the file's folder (the file need not exist any more), else the root.
  std::optional<fs::path> select;
  fs::path folder = file->path;
  if (!is_folder(folder)) {
    std::error_code error;
    if (fs::exists(file->path, error)) select = file->path;
    folder = file->path.has_parent_path() ? file->path.parent_path() : file->root;
  }
  if (auto error = app.revealer.reveal(folder, select)) return call.answer.reject_error(api_error(0, code_drive, *error));
  call.answer.resolve(nullptr);
}

}  // namespace hv::drive
