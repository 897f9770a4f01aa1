/*
 * Sends one authorized POST and passes the answer on while it is still arriving: the pieces of the
 * body go to an EventStreamParser, whose callback emits each finished event to the shell under the
 * caller's id. The parser, the overrun flag and the emit lambda are locals that the callbacks hold
 * by reference, so they must outlive the send call. The result tells only success or failure; the
 * data travels in the events.
 */
#include "transfer/streamed_answer.h"

#include <chrono>
#include <cstddef>

#include "server/api_path.h"
#include "server/service_call.h"
#include "transfer/event_stream.h"

namespace hv {
namespace {

// A stream may run this long in all; it bounds a stream that never ends.
constexpr std::chrono::seconds stream_time_limit{600};
// The event being read may grow this large; past it the service is not sending events any more.
constexpr std::size_t event_limit = std::size_t{16} << 20;

ApiError event_too_large() {
  return api_error(0, "bad_response", "An event of the streamed answer is larger than 16 MiB.");
}

}  // namespace

Json stream_event_json(std::string_view id, std::string_view event, Json data) {
  return {{"id", id}, {"event", event}, {"data", std::move(data)}};
}

Result<Json> stream_api(App& app, std::string_view id, std::string_view path, const Json& body) {
  if (auto checked = check_api_path(path); !checked) return fail(checked.error());
  auto request = authorized_request(app, "POST", path);
  if (!request) return fail(request.error());
  request->headers.push_back({"accept", "text/event-stream"});
  request->headers.push_back({"content-type", "application/json"});
  request->body = json_text(body);
  request->timeout = stream_time_limit;

  const auto emit = [&app, id](std::string_view event, Json data) {
    app.shell.emit("stream", stream_event_json(id, event, std::move(data)));
  };
  EventStreamParser parser(event_limit, [&emit](StreamEvent event) { emit(event.event, std::move(event.data)); });
  bool overrun = false;
  // Returning false asks the client to stop reading. The flag keeps the reason, so that the code
  // after the send can tell an oversized event from a lost connection.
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
  // Tested before body_error, so that a transfer stopped by the callback is reported as the
  // oversized event even if the client also records a body error.
  if (overrun) return fail(event_too_large());
  if (response->body_error) return fail(network_error(*response->body_error));
  emit("end", nullptr);
  return Json(nullptr);
}

namespace {

constexpr ArgSpec api_stream_args[] = {{"id", ArgType::text}, {"path", ArgType::text}, {"body", ArgType::any}};
Result<Json> api_stream(App& app, const Args& args) {
  return stream_api(app, args.text("id"), args.text("path"), args.json("body"));
}

}  // namespace

constexpr Command api_stream_command{"api_stream", Runs::task, Rejects::error_object, api_stream_args, api_stream};

}  // namespace hv
