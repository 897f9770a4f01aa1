// `api_request` and `api_meta`: the page's JSON calls to the service.
#pragma once

#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/command.h"
#include "lib/json.h"

namespace hv {

// Any JSON call under "/api/v1/" with the session's token: the answer's JSON, null for 204.
Result<Json> request_api(App& app, std::string_view method, std::string_view path, const Json& body);

// The service's public meta document, without the session.
Result<Json> fetch_meta(App& app, std::string_view server);

extern const Command api_request_command;
extern const Command api_meta_command;

}  // namespace hv
