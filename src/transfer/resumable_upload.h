// `api_upload`: one local file of at most 100 MB sent to a matter in chunks of 4 MiB at explicit
// offsets, riding out dropped connections and busy answers, reported to every window as "upload"
// events ("hashing", "sending", "waiting", "finishing", "done").
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/call.h"

namespace hv {

struct UploadOrder {
  std::string id;         // the caller's tag, repeated in every event
  std::string matter_id;
  std::filesystem::path file;
  nlohmann::json fields;  // the new item's descriptive fields; null members are not sent
};

// The service's answer for the new item, or {"code", "duplicateOf"} of the item the matter already
// holds when the service says that the file is a duplicate.
Result<nlohmann::json> upload_to_matter(App& app, const UploadOrder& order);

void api_upload(App& app, Call call);

}  // namespace hv
