/*
 * Replaces the installed program folder with the contents of a zip package. install_package
 * refuses a folder without a marker, unpacks into a hidden sibling folder, checks the marker's
 * version and the executable there, and only then lets swap_folders exchange the two. unpack vets
 * each entry's name and mode before it creates anything for that entry. Whatever the staging
 * folder holds at the end is deleted by RemoveOnExit: the unfinished new files after a failure,
 * the old program after an exchange.
 */
#include "update/install.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "lib/text.h"
#include "lib/unique_fd.h"
#include "lib/zip_handles.h"

namespace hv::update {
namespace fs = std::filesystem;
namespace {

ApiError failure(std::string_view message) { return api_error(0, "update", message); }
ApiError io_failure(std::string_view what, std::error_code error) {
  return failure(concat(what, ": ", error.message()));
}

// A relative path of plain names: no root, no "." or "..", no empty parts except a folder's final "/".
bool safe_entry_name(std::string_view name) {
  // A backslash is refused too, although Linux would take it as an ordinary character of a name.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  // One final slash only marks a folder. `bin/app` passes with the parts `bin` and `app`, while
  // `a//b` fails on its empty part and `a/../b` on its second.
  if (name.back() == '/') name.remove_suffix(1);
  std::size_t start = 0;
  for (;;) {
    const auto end = name.find('/', start);
    const auto part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// The entry's permission bits when the zip recorded Unix ones; links and devices are refused.
std::expected<mode_t, ApiError> entry_mode(zip_t* archive, zip_uint64_t index, std::string_view name) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // Without Unix attributes the entry gets 0644. A program packed that way therefore fails the
  // executable check in install_package.
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX) {
    return mode_t{0644};
  }
  // Unix zips keep the file mode in the upper 16 bits: the attributes 0x81ED0000 give 0100755, a
  // regular file with the permissions 0755.
  const auto mode = static_cast<mode_t>(attributes >> 16);
  const auto type = mode & S_IFMT;
  if (type != 0 && type != S_IFREG && type != S_IFDIR) {
    return std::unexpected(failure(concat("the package's entry `", name, "` is not a plain file")));
  }
  // Drops the set-user-ID, set-group-ID and sticky bits and the write permission of group and
  // others, so 0100777 becomes 0100755. The type bits stay, because unpack needs them to recognise
  // folders.
  return static_cast<mode_t>(mode & (S_IFMT | 0755));
}

Status write_entry(zip_t* archive, zip_uint64_t index, const fs::path& dest, mode_t mode) {
  const ZipEntry file(zip_fopen_index(archive, index, 0));
  if (!file) return fail(failure(concat("the package's entry `", dest.filename().string(), "` cannot be read")));
  // The zip can record a mode without any permission bits; 0644 keeps such a file readable.
  if (mode == 0) mode = 0644;
  // O_EXCL makes a second entry of the same name fail instead of overwriting the first, and it
  // does not follow a link at that path.
  UniqueFd out(::open(dest.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  if (!out) return fail(io_failure(concat("cannot write ", dest.string()), last_error()));
  char buffer[64 * 1024];
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
    if (got < 0) return fail(failure(concat("the package's entry `", dest.filename().string(), "` is damaged")));
    if (got == 0) break;
    for (zip_int64_t done = 0; done < got;) {
      // A write may take fewer bytes than it was offered, so the remainder is offered again until
      // the block is used up.
      const ssize_t wrote = ::write(out.get(), buffer + done, static_cast<std::size_t>(got - done));
      if (wrote < 0) return fail(io_failure(concat("cannot write ", dest.string()), last_error()));
      done += wrote;
    }
  }
  // The umask may have removed bits from the mode given to open, so it is set again exactly. The
  // fsync asks for the content to reach the disk before the swap can make this file the installed
  // one.
  if (::fchmod(out.get(), mode) != 0 || ::fsync(out.get()) != 0) {
    return fail(io_failure(concat("cannot write ", dest.string()), last_error()));
  }
  return {};
}

Status unpack(std::span<const std::uint8_t> package, const fs::path& into) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the bytes with the caller: libzip reads them in place and does not free them, so
  // `package` must outlive the archive.
  ZipSource source(zip_source_buffer_create(package.data(), package.size(), 0, &error));
  if (!source) return fail(failure("the package cannot be read"));
  const ZipArchive archive(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    const std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return fail(failure(concat("the package is not a zip archive: ", text)));
  }
  (void)source.release();  // the archive owns it now
  zip_error_fini(&error);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* raw_name = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
    // A null name becomes an empty one, which safe_entry_name refuses; name.back() below can thus
    // rely on at least one character.
    const std::string name = raw_name ? raw_name : "";
    if (!safe_entry_name(name)) return fail(failure(concat("the package's entry `", name, "` leaves its folder")));
    const auto mode = entry_mode(archive.get(), index, name);
    if (!mode) return fail(mode.error());
    const fs::path dest = into / name;
    std::error_code io;
    // A folder may be marked by its final slash or by the type bits alone.
    if (name.back() == '/' || (*mode & S_IFMT) == S_IFDIR) {
      fs::create_directories(dest, io);
      if (io) return fail(io_failure(concat("cannot create ", dest.string()), io));
      continue;
    }
    // A zip may list a file before its folder or leave the folder out, so the parents are created
    // here; those that already exist are no error.
    fs::create_directories(dest.parent_path(), io);
    if (io) return fail(io_failure(concat("cannot create ", dest.parent_path().string()), io));
    if (auto written = write_entry(archive.get(), index, dest, *mode & 0777); !written) return written;
  }
  return {};
}

std::optional<std::string> marker_version(const fs::path& folder) {
  std::ifstream in(folder / install_marker);
  if (!in) return std::nullopt;
  // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
  // the is_object test rejects.
  const auto json = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
  if (!json.is_object() || !json.contains("version") || !json["version"].is_string()) return std::nullopt;
  return json["version"].get<std::string>();
}

// Swaps the two folders in one step where the file system can; otherwise moves the old one aside first
// and back again when the second move fails.
Status swap_folders(const fs::path& fresh, const fs::path& installed) {
  // After a successful exchange `installed` holds the new files and `fresh` the old ones, so the
  // caller's cleanup of `fresh` deletes the old version.
  if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, installed.c_str(), RENAME_EXCHANGE) == 0) return {};
  // These three errors are taken to mean that the exchange is not supported, and the plain renames
  // follow. Any other error ends the attempt with both folders where they were.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
    return fail(io_failure(concat("cannot replace ", installed.string()), last_error()));
  }
  const fs::path aside = fs::path(fresh).concat(".old");
  std::error_code io;
  fs::rename(installed, aside, io);
  if (io) return fail(io_failure(concat("cannot replace ", installed.string()), io));
  fs::rename(fresh, installed, io);
  if (io) {
    std::error_code ignored;
    fs::rename(aside, installed, ignored);
    return fail(io_failure(concat("cannot replace ", installed.string()), io));
  }
  // A failure of this last move is not reported, since the new version is already in place. The
  // folder left aside is removed by the next install_package.
  fs::rename(aside, fresh, io);  // so the caller finds the old files where it deletes them
  return {};
}

// The error_code overload keeps a failed deletion from throwing out of the destructor.
struct RemoveOnExit {
  fs::path folder;
  ~RemoveOnExit() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

}  // namespace

Status install_package(std::span<const std::uint8_t> package, const fs::path& folder, std::string_view program,
                       std::string_view version) {
  if (!marker_version(folder)) {
    return fail(
        failure(concat(folder.string(), " is not an installed program folder (it has no ", install_marker, ")")));
  }
  // For `/opt/app` this is `/opt/.app.update`. A sibling is normally on the same file system,
  // which a rename requires.
  const fs::path staging = folder.parent_path() / concat(".", folder.filename().string(), ".update");
  std::error_code io;
  // An interrupted earlier run may have left either folder behind. Staging must not exist at this
  // point, because create_directory returns false for an existing folder and the install would
  // stop.
  fs::remove_all(staging, io);
  fs::remove_all(fs::path(staging).concat(".old"), io);
  if (!fs::create_directory(staging, io)) return fail(io_failure(concat("cannot create ", staging.string()), io));
  const RemoveOnExit cleanup{staging};

  if (auto unpacked = unpack(package, staging); !unpacked) return unpacked;
  const auto packaged = marker_version(staging);
  if (!packaged) return fail(failure(concat("the package has no ", install_marker)));
  // Compared as exact text, so "v1.2.0" does not match "1.2.0".
  if (*packaged != version) {
    return fail(failure(concat("the package holds version ", *packaged, ", not the offered ", version)));
  }
  const fs::path executable = staging / program;
  if (!fs::is_regular_file(executable, io) || ::access(executable.c_str(), X_OK) != 0) {
    return fail(failure(concat("the package has no program `", program, "`")));
  }
  return swap_folders(staging, folder);
}

}  // namespace hv::update
