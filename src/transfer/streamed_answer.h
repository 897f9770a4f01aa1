// `api_stream`: a POST whose answer is a server-sent event stream, handed to every window as "stream"
// events while it arrives.
#pragma once

#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/command.h"
#include "lib/json.h"

namespace hv {

// Sends `body` to `path` and emits {id, event, data} for every event of the answer, then "end" (the
// result is then null). An answer outside 200-299 emits one "error" event and fails with its error.
// The payload of the "stream" event: {id, event, data}, in this order.
Json stream_event_json(std::string_view id, std::string_view event, Json data);

Result<Json> stream_api(App& app, std::string_view id, std::string_view path, const Json& body);

extern const Command api_stream_command;

}  // namespace hv
