// `drive_status`: whether the case folder is there and writable, and how many files it holds.
#pragma once

#include <cstdint>
#include <filesystem>

#include "lib/json.h"

namespace hv::drive {

struct DriveStatus {
  bool online = false;      // the root is a directory (links followed)
  bool writable = false;    // a file could be created in the root just now
  std::uint64_t files = 0;  // entries that are not directories, below the root and outside dot-folders
  std::uint64_t bytes = 0;  // the sum of their own sizes

  friend bool operator==(const DriveStatus&, const DriveStatus&) = default;
};

Json to_json(const DriveStatus& status);

// The blocking part. Never fails: what cannot be read is passed over.
DriveStatus scan_case_folder(const std::filesystem::path& root);

}  // namespace hv::drive
