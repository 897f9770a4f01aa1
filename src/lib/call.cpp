#include "lib/call.h"

#include <cstdio>
#include <cstdlib>

#include "lib/text.h"

namespace hv {

std::string encode_reply(const Reply& reply) {
  try {
    return Json{{"ok", reply.ok}, {reply.ok ? "value" : "error", reply.value}}.dump();
  } catch (const Json::exception& error) {
    return Json{{"ok", false}, {"error", error.what()}}.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

ApiError internal_error(std::string_view detail) {
  return api_error_owned(0, "internal", concat("Something went wrong inside Halvanto: ", detail));
}

Answer::Answer(Sink sink) : sink_(std::make_unique<Sink>(std::move(sink))) {}

Answer& Answer::operator=(Answer&& other) noexcept {
  if (this != &other) {
    drop();
    sink_ = std::move(other.sink_);
  }
  return *this;
}

Answer::~Answer() { drop(); }

void Answer::drop() noexcept {
  if (!sink_) return;
  try {
    deliver(Reply{false, api_error_to_json(internal_error("the command ended without an answer."))});
  } catch (...) {
    // The sink itself failed; nothing is left that could carry an answer, so it is only told.
    std::fputs("internal error: a dropped command call could not be rejected\n", stderr);
  }
}

void Answer::deliver(Reply reply) {
  if (!sink_) {
    std::fputs("internal error: a command call was answered twice\n", stderr);
    std::abort();
  }
  const auto sink = std::move(sink_);
  (*sink)(std::move(reply));
}

void Answer::resolve(Json value) { deliver(Reply{true, std::move(value)}); }

void Answer::reject_error(const ApiError& error) { deliver(Reply{false, api_error_to_json(error)}); }

void Answer::reject_text(std::string text) { deliver(Reply{false, std::move(text)}); }

void Answer::settle(Result<Json> result) {
  if (result) {
    resolve(std::move(*result));
  } else {
    reject_error(result.error());
  }
}

void reject_unexpected(Answer& answer) noexcept {
  if (!answer.open()) return;  // it went with a handle that was dropped, and that rejected it
  try {
    try {
      throw;
    } catch (const std::exception& error) {
      answer.reject_error(internal_error(error.what()));
    } catch (...) {
      answer.reject_error(internal_error("an unknown failure."));
    }
  } catch (...) {
    // Answering failed too; the dropped handle is all that is left.
    std::fputs("internal error: a failed command call could not be rejected\n", stderr);
  }
}

}  // namespace hv
