// `api_multipart`: one local file as the single part of a multipart/form-data POST.
#pragma once

#include <filesystem>
#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/command.h"
#include "lib/json.h"

namespace hv {

// Reads the file (at most 100 MB) on the blocking pool, POSTs it to `path` as the form field `field`
// and gives the service's JSON answer.
Result<Json> upload_multipart(App& app, std::string_view path, const std::filesystem::path& file,
                              std::string_view field);

extern const Command api_multipart_command;

}  // namespace hv
