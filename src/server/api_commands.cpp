#include "server/api_commands.h"

#include "lib/args.h"
#include "lib/text.h"
#include "server/api_path.h"
#include "server/server_address.h"
#include "server/service_call.h"

namespace hv {

Result<nlohmann::json> request_api(App& app, std::string_view method, std::string_view path, const nlohmann::json& body) {
  if (auto checked = check_api_path(path); !checked) return fail(checked.error());
  auto verb = http_method(method);
  if (!verb) return fail(verb.error());
  auto response = send_api_call_retrying(app, ApiCall{std::move(*verb), std::string(path), body});
  if (!response) return fail(response.error());
  if (!is_success(*response)) return fail(error_from_response(*response));
  if (response->status == 204) return nlohmann::json(nullptr);
  return json_answer(*response);
}

Result<nlohmann::json> fetch_meta(App& app, std::string_view server) {
  auto origin = check_server_address(server);
  if (!origin) return fail(origin.error());
  HttpRequest request;
  request.url = concat(*origin, "/api/v1/meta");
  auto response = app.http.send(request);
  if (!response) return fail(network_error(response.error()));
  if (!is_success(*response)) return fail(error_from_response(*response));
  return json_answer(*response);
}

void api_request(App& app, Call call) {
  const auto method = args::text(call, "method");
  if (!method) return call.answer.reject_text(method.error());
  const auto path = args::text(call, "path");
  if (!path) return call.answer.reject_text(path.error());
  const auto body = args::any_or_null(call, "body");
  if (!body) return call.answer.reject_text(body.error());
  call.answer.settle(request_api(app, *method, *path, *body));
}

void api_meta(App& app, Call call) {
  const auto server = args::text(call, "server");
  if (!server) return call.answer.reject_text(server.error());
  call.answer.settle(fetch_meta(app, *server));
}

}  // namespace hv
