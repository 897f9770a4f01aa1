// `api_request` and `api_meta`: the page's JSON calls to the service.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/call.h"

namespace hv {

// Any JSON call under "/api/v1/" with the session's token: the answer's JSON, null for 204.
Result<nlohmann::json> request_api(App& app, std::string_view method, std::string_view path, const nlohmann::json& body);

// The service's public meta document, without the session.
Result<nlohmann::json> fetch_meta(App& app, std::string_view server);

void api_request(App& app, Call call);
void api_meta(App& app, Call call);

}  // namespace hv
