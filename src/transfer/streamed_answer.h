// `api_stream`: a POST whose answer is a server-sent event stream, handed to every window as "stream"
// events while it arrives.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/call.h"

namespace hv {

// Sends `body` to `path` and emits {id, event, data} for every event of the answer, then "end" (the
// result is then null). An answer outside 200-299 emits one "error" event and fails with its error.
Result<nlohmann::json> stream_api(App& app, std::string_view id, std::string_view path, const nlohmann::json& body);

void api_stream(App& app, Call call);

}  // namespace hv
