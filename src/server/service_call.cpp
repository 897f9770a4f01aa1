/*
 * Builds requests to the service, sends them and reads the answers. `send_api_call` reports a
 * transport failure as an error but passes on an answer of any status, so callers test it with
 * `is_success` before they read it with `json_answer` or `error_from_response`.
 * `send_api_call_retrying` wraps it with the taking and renewing of the session.
 */
#include "server/service_call.h"

#include "lib/text.h"

namespace hv {
namespace {

// Deeper answers are refused rather than risk the stack of the code that writes them out again.
constexpr int max_json_depth = 512;

}  // namespace

ApiError network_error(std::string_view transport_text) {
  return api_error_owned(0, "network", concat("Can't reach Brivan QOR: ", transport_text));
}

bool is_success(const HttpResponse& response) { return response.status >= 200 && response.status <= 299; }

std::expected<Json, std::string> parse_json_text(std::string_view text) {
  if (text.empty()) return std::unexpected(std::string("The service's answer is empty."));
  auto parsed = parse_json_within(text, max_json_depth);
  if (parsed) return std::move(*parsed);
  // A syntax error carries its byte position; an error without one is taken as the depth limit.
  if (parsed.error().byte)
    return std::unexpected(concat("The service's answer is not JSON (error at byte ", *parsed.error().byte, ")."));
  return std::unexpected(concat("The service's answer nests deeper than ", max_json_depth, " levels."));
}

// The status is not looked at here: an error answer with a JSON body would parse as well.
Result<Json> json_answer(const HttpResponse& response) {
  if (response.body_error) return fail(api_error_owned(0, "bad_response", *response.body_error));
  auto parsed = parse_json_text(response.body);
  if (!parsed) return fail(api_error_owned(0, "bad_response", std::move(parsed.error())));
  return std::move(*parsed);
}

// Works for any body. A 502 with an HTML page does not parse, `body` becomes null, and the result
// is status 502, code "http" and "The server answered 502.".
ApiError error_from_response(const HttpResponse& response) {
  Json body;
  if (!response.body_error) body = parse_json_text(response.body).value_or(nullptr);
  // `error` points into `body`, first at the whole and then at its "error" object, so `body` must
  // stay unchanged while `text_field` is in use.
  const Json* error = body.is_object() ? &body : nullptr;
  if (error) {
    const auto it = error->find("error");
    error = it != error->end() && it->is_object() ? &*it : nullptr;
  }
  const auto text_field = [error](const char* key) -> std::optional<std::string> {
    if (!error) return std::nullopt;
    const auto it = error->find(key);
    if (it == error->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  ApiError out{response.status, text_field("code").value_or("http"),
               text_field("message").value_or(concat("The server answered ", response.status, ".")), std::nullopt};
  if (out.code == "duplicate") {
    out.duplicate_of = Json(nullptr);
    // `duplicateOf` is read from the top level of the body, beside the "error" object and not
    // inside it. When it is missing, `duplicate_of` holds a JSON null, which still differs from
    // the empty optional of other codes.
    if (body.is_object()) {
      if (const auto it = body.find("duplicateOf"); it != body.end()) out.duplicate_of = *it;
    }
  }
  return out;
}

std::string json_text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

HttpRequest api_call_request(std::string_view server, std::string_view access_token, std::string method,
                             std::string_view path) {
  HttpRequest request;
  request.method = std::move(method);
  request.url = concat(server, path);
  request.headers.push_back({"authorization", concat("Bearer ", access_token)});
  return request;
}

HttpRequest json_post(std::string_view server, std::string_view path, const Json& body) {
  HttpRequest request;
  request.method = "POST";
  request.url = concat(server, path);
  request.headers.push_back({"content-type", "application/json"});
  request.body = body.dump();
  return request;
}

Result<HttpResponse> send_api_call(App& app, const ActiveSession& session, const ApiCall& call) {
  HttpRequest request = api_call_request(session.server, session.access_token, call.method, call.path);
  request.max_body = call.max_body;
  // A null body means no body at all: neither the content type nor the text "null" is sent.
  if (!call.body.is_null()) {
    request.headers.push_back({"content-type", "application/json"});
    request.body = json_text(call.body);
  }
  auto response = app.http.send(request);
  if (!response) return fail(network_error(response.error()));
  return std::move(*response);
}

Result<HttpResponse> send_api_call_retrying(App& app, const ApiCall& call) {
  auto session = current_session(app);
  if (!session) return fail(session.error());
  auto response = send_api_call(app, *session, call);
  // A transport failure is returned at once; only a 401 leads to a second request.
  if (!response || response->status != 401) return response;
  // Even when another call has refreshed meanwhile: the service has just refused a token.
  app.auth.lock()->token.reset();
  session = current_session(app);
  if (!session) return fail(session.error());
  return send_api_call(app, *session, call);
}

// No retry is built in here: the caller sends the request and deals with a 401 itself.
Result<HttpRequest> authorized_request(App& app, std::string method, std::string_view path) {
  auto session = current_session(app);
  if (!session) return fail(session.error());
  return api_call_request(session->server, session->access_token, std::move(method), path);
}

}  // namespace hv
