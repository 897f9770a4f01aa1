#include "lib/call.h"

#include <cstdio>
#include <cstdlib>

namespace hv {

std::string encode_reply(const Reply& reply) {
  try {
    return nlohmann::json{{"ok", reply.ok}, {reply.ok ? "value" : "error", reply.value}}.dump();
  } catch (const nlohmann::json::exception& error) {
    return nlohmann::json{{"ok", false}, {"error", error.what()}}.dump(-1, ' ', false,
                                                                         nlohmann::json::error_handler_t::replace);
  }
}

Answer::Answer(Sink sink) : sink_(std::make_shared<Sink>(std::move(sink))) {}

void Answer::deliver(Reply reply) {
  if (!sink_ || !*sink_) {
    std::fputs("internal error: a command call was answered twice\n", stderr);
    std::abort();
  }
  auto sink = std::move(*sink_);
  *sink_ = nullptr;
  sink(std::move(reply));
}

void Answer::resolve(nlohmann::json value) { deliver(Reply{true, std::move(value)}); }

void Answer::reject_error(const ApiError& error) { deliver(Reply{false, api_error_to_json(error)}); }

void Answer::reject_text(std::string text) { deliver(Reply{false, std::move(text)}); }

void Answer::settle(Result<nlohmann::json> result) {
  if (result) {
    resolve(std::move(*result));
  } else {
    reject_error(result.error());
  }
}

}  // namespace hv
