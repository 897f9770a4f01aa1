// The two whole-file writes of the page's save dialogs, and the write loop they share with the case folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "lib/api_error.h"

namespace hv {

// Writes `content` as the whole file `dest`: into a sibling first, flushed, then renamed over `dest`,
// so a failed write leaves the file that was there. New files get 0666 less the process umask; an
// existing file keeps its permission bits. `dest` is never opened itself, so nothing there can make the
// write wait. Failure: ApiError 0, "file", "That isn't a file." for a pipe, device or socket (or a link
// to one), else the system's text.
Status write_whole_file(const std::filesystem::path& dest, std::span<const std::uint8_t> content);

// Writes all of `content` to the open file, through interrupted and short writes. Failure: ApiError 0,
// the caller's `code`, the system's text.
Status write_all(int fd, std::span<const std::uint8_t> content, std::string_view code);

}  // namespace hv
