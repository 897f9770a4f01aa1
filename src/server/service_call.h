// What every call to the service shares: the authorized request, the transport and error answers, and
// reading a JSON answer.
#pragma once

#include <string>
#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/json.h"
#include "server/http_client.h"
#include "server/session.h"

namespace hv {

// ApiError 0 "network", "Can't reach Brivan QOR: " and the transport's text.
ApiError network_error(std::string_view transport_text);

// An answer outside 200-299 as an ApiError: the status, the `code` and `message` of the body's
// `error` object ("http" and "The server answered N." when they are missing), and `duplicateOf` for a
// "duplicate".
ApiError error_from_response(const HttpResponse& response);

bool is_success(const HttpResponse& response);

// The body of an answer parsed as JSON; "bad_response" when it could not be read whole or is not JSON.
Result<Json> json_answer(const HttpResponse& response);

// The JSON text of a body, or a description of why it is not JSON that quotes nothing of it (a
// token answer must not echo its tokens into an error).
std::expected<Json, std::string> parse_json_text(std::string_view text);

// A JSON value as a request body (text that is not UTF-8 is sent with U+FFFD in its place).
std::string json_text(const Json& value);

// An unsent request to server + path (joined as they are) with the bearer token.
HttpRequest api_call_request(std::string_view server, std::string_view access_token, std::string method,
                             std::string_view path);

// An unsent POST of `body` as JSON to server + path, without authorization (token requests, revoke).
HttpRequest json_post(std::string_view server, std::string_view path, const Json& body);

// One call of the service's API, as the commands make it.
struct ApiCall {
  std::string method;  // already checked and in upper case
  std::string path;    // already checked
  Json body;           // sent as JSON unless null
  std::size_t max_body = HttpRequest{}.max_body;
};

// Sends the call to the session's server with its access token.
Result<HttpResponse> send_api_call(App& app, const ActiveSession& session, const ApiCall& call);

// Takes the session and sends the call. A first answer 401 drops the access token, takes the session
// again (which refreshes it or fails) and sends once more; the second answer is returned as it is.
Result<HttpResponse> send_api_call_retrying(App& app, const ApiCall& call);

// Takes the session (refreshing it when due) and gives the unsent request, for callers that set their
// own body, headers and time-out.
Result<HttpRequest> authorized_request(App& app, std::string method, std::string_view path);

}  // namespace hv
