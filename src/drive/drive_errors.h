// The codes and fixed texts of the case-folder commands' failures.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "lib/api_error.h"
#include "lib/text.h"

namespace hv::drive {

inline constexpr std::string_view code_bad_path = "bad_path";
inline constexpr std::string_view code_offline = "offline";
inline constexpr std::string_view code_missing = "missing";
inline constexpr std::string_view code_file = "file";
inline constexpr std::string_view code_drive = "drive";

inline ApiError outside_error() { return api_error(0, code_bad_path, "That path is outside the case folder."); }
inline ApiError offline_error() { return api_error(0, code_offline, "The case folder isn't reachable."); }
inline ApiError missing_error() { return api_error(404, code_missing, "The file isn't in the case folder any more."); }
inline ApiError invalid_utf8_error() { return api_error(0, code_file, "stream did not contain valid UTF-8"); }
// Something other than a file (a pipe, a device) stands where a write puts its partial sibling.
inline ApiError in_the_way_error(std::string_view name) {
  return api_error_owned(0, std::string(code_drive), concat(name, " is in the way of the write: it isn't a file."));
}

inline ApiError file_error(std::error_code error) { return api_error_from_io(code_file, error); }
inline ApiError drive_error(std::error_code error) { return api_error_from_io(code_drive, error); }

}  // namespace hv::drive
