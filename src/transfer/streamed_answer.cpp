#include "transfer/streamed_answer.h"

#include <chrono>
#include <cstddef>

#include "lib/args.h"
#include "server/api_path.h"
#include "server/service_call.h"
#include "transfer/event_stream.h"

namespace hv {
namespace {

// A stream may run this long in all; it bounds a stream that never ends.
constexpr std::chrono::seconds stream_time_limit{600};
// The event being read may grow this large; past it the service is not sending events any more.
constexpr std::size_t event_limit = std::size_t{16} << 20;

ApiError event_too_large() { return api_error(0, "bad_response", "An event of the streamed answer is larger than 16 MiB."); }

}  // namespace

Result<nlohmann::json> stream_api(App& app, std::string_view id, std::string_view path, const nlohmann::json& body) {
  if (auto checked = check_api_path(path); !checked) return fail(checked.error());
  auto request = authorized_request(app, "POST", path);
  if (!request) return fail(request.error());
  request->headers.push_back({"accept", "text/event-stream"});
  request->headers.push_back({"content-type", "application/json"});
  request->body = json_text(body);
  request->timeout = stream_time_limit;

  const auto emit = [&app, id](std::string_view event, nlohmann::json data) {
    app.shell.emit("stream", {{"id", id}, {"event", event}, {"data", std::move(data)}});
  };
  EventStreamParser parser(event_limit, [&emit](StreamEvent event) { emit(event.event, std::move(event.data)); });
  bool overrun = false;
  request->on_success_piece = [&parser, &overrun](std::string_view piece) {
    overrun = !parser.feed(piece);
    return !overrun;
  };

  auto response = app.http.send(*request);
  if (!response) return fail(network_error(response.error()));
  if (!is_success(*response)) {
    ApiError error = error_from_response(*response);
    emit("error", {{"error", error.message}});
    return fail(std::move(error));
  }
  if (overrun) return fail(event_too_large());
  if (response->body_error) return fail(network_error(*response->body_error));
  emit("end", nullptr);
  return nlohmann::json(nullptr);
}

void api_stream(App& app, Call call) {
  const auto id = args::text(call, "id");
  if (!id) return call.answer.reject_text(id.error());
  const auto path = args::text(call, "path");
  if (!path) return call.answer.reject_text(path.error());
  const auto body = args::any(call, "body");
  if (!body) return call.answer.reject_text(body.error());
  call.answer.settle(stream_api(app, *id, *path, *body));
}

}  // namespace hv
