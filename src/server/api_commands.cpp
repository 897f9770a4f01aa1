/*
 * Carries the page's JSON calls to the service. `request_api` goes through
 * `send_api_call_retrying` with the app's session, while `fetch_meta` sends directly through
 * `app.http` to a server named by the caller. Both check their input before sending, turn an
 * unsuccessful status into an error and parse the rest as JSON. The argument tables and `Command`
 * constants at the end expose them to pages.
 */
#include "server/api_commands.h"

#include "lib/text.h"
#include "server/api_path.h"
#include "server/server_address.h"
#include "server/service_call.h"

namespace hv {

Result<Json> request_api(App& app, std::string_view method, std::string_view path, const Json& body) {
  if (auto checked = check_api_path(path); !checked) return fail(checked.error());
  auto verb = http_method(method);
  if (!verb) return fail(verb.error());
  auto response = send_api_call_retrying(app, ApiCall{std::move(*verb), std::string(path), body});
  if (!response) return fail(response.error());
  if (!is_success(*response)) return fail(error_from_response(*response));
  // A 204 has no body to parse, so it is answered before `json_answer`.
  if (response->status == 204) return Json(nullptr);
  return json_answer(*response);
}

Result<Json> fetch_meta(App& app, std::string_view server) {
  auto origin = check_server_address(server);
  if (!origin) return fail(origin.error());
  // Built by hand from the checked origin, with no token added, so it also works before sign-in.
  HttpRequest request;
  request.url = concat(*origin, "/api/v1/meta");
  auto response = app.http.send(request);
  if (!response) return fail(network_error(response.error()));
  if (!is_success(*response)) return fail(error_from_response(*response));
  return json_answer(*response);
}

namespace {

constexpr ArgSpec api_request_args[] = {
    {"method", ArgType::text}, {"path", ArgType::text}, {"body", ArgType::any_or_null}};
Result<Json> api_request(App& app, const Args& args) {
  return request_api(app, args.text("method"), args.text("path"), args.json("body"));
}

constexpr ArgSpec api_meta_args[] = {{"server", ArgType::text}};
Result<Json> api_meta(App& app, const Args& args) { return fetch_meta(app, args.text("server")); }

}  // namespace

constexpr Command api_request_command{"api_request", Runs::task, Rejects::error_object, api_request_args, api_request};
constexpr Command api_meta_command{"api_meta", Runs::task, Rejects::error_object, api_meta_args, api_meta};

}  // namespace hv
