// `api_upload`: one local file of at most 100 MB sent to a matter in chunks of 4 MiB at explicit
// offsets, riding out dropped connections and busy answers, reported to every window as "upload"
// events ("hashing", "sending", "waiting", "finishing", "done").
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/command.h"
#include "lib/json.h"

namespace hv {

struct UploadOrder {
  std::string id;  // the caller's tag, repeated in every event
  std::string matter_id;
  std::filesystem::path file;
  Json fields;  // the new item's descriptive fields; null members are not sent
};

// The payload of the "upload" event.
struct UploadProgress {
  std::string_view id;      // the caller's tag
  std::string_view stage;   // "hashing", "sending", "waiting", "finishing" or "done"
  std::uint64_t sent = 0;   // bytes the service holds so far
  std::uint64_t total = 0;  // the file's size
};

// {id, stage, sent, total}, in this order.
Json to_json(const UploadProgress& progress);

// The service's answer for the new item, or {"code", "duplicateOf"} of the item the matter already
// holds when the service says that the file is a duplicate.
Result<Json> upload_to_matter(App& app, const UploadOrder& order);

extern const Command api_upload_command;

}  // namespace hv
