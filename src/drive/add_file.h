// `drive_add`: brings a local file into the case folder, or finds it already there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "lib/api_error.h"
#include "lib/json.h"

namespace hv::drive {

struct AddedFile {
  std::string relative_path;  // below the real root, components joined by "/"
  std::string filename;       // the name it now has in the folder
  std::uint64_t size = 0;
  std::string sha256;     // 64 lower-case hexadecimal characters
  bool in_place = false;  // it already lay inside the folder and was not copied

  friend bool operator==(const AddedFile&, const AddedFile&) = default;
};

Json to_json(const AddedFile& file);

// The n-th name tried for a copy of `name` (n from 2): "report (2).pdf", "photo.backup (2).jpg",
// ".env (2)".
std::string numbered_name(const std::filesystem::path& name, unsigned n);

// The blocking part. A file that lies inside the folder (at any depth, dot-folders too) is used where
// it is; any other is copied into `subfolder` under the first name that is free, claimed exclusively
// so that two adds at once never write into one name.
Result<AddedFile> add_file_to_case(const std::filesystem::path& root, std::string_view subfolder,
                                   const std::filesystem::path& file);

}  // namespace hv::drive
