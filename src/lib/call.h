// One command call from a page, the means to answer it exactly once, and the boundary that turns
// anything unexpected inside a command or shell service into an answer.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "lib/api_error.h"
#include "lib/json.h"

namespace hv {

// What the page's promise receives: resolved with `value`, or rejected with it (an ApiError object
// or a plain text).
struct Reply {
  bool ok = true;
  Json value;
};

// The reply's text form on the bridge: {"ok":true,"value":...} or {"ok":false,"error":...}. A value
// that cannot be written as JSON (text that is not UTF-8) becomes a rejection with the JSON error's text.
std::string encode_reply(const Reply& reply);

// ApiError 0 "internal": what the page receives when a command or shell service failed in a way its
// own code does not answer (an exception, an answer dropped unsent).
ApiError internal_error(std::string_view detail);

// Move-only handle to answer a call. The first answer is delivered; answering again is a programming
// error and ends the process. A handle dropped unanswered rejects the call with the "internal" error,
// so the page's promise never waits forever.
class Answer {
 public:
  using Sink = std::function<void(Reply)>;

  explicit Answer(Sink sink);
  Answer(Answer&&) noexcept = default;
  Answer& operator=(Answer&& other) noexcept;
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  ~Answer();

  void resolve(Json value);
  void reject_error(const ApiError& error);
  void reject_text(std::string text);
  // Resolves with the value, or rejects with the ApiError object.
  void settle(Result<Json> result);
  // Still to be answered.
  bool open() const { return sink_ != nullptr; }

 private:
  void deliver(Reply reply);
  void drop() noexcept;
  std::unique_ptr<Sink> sink_;
};

struct Call {
  std::string command;
  Json args;           // the object of named arguments
  std::string window;  // label of the calling window
  Answer answer;
};

// Rejects an open answer with the "internal" error describing the exception in flight; never throws.
void reject_unexpected(Answer& answer) noexcept;

// The one boundary around every command and shell service: runs `work`, which answers through
// `answer` (now, or later through a handle it moves away), and turns anything it throws into the
// "internal" rejection.
template <class Work>
void guarded(Answer& answer, Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
  } catch (...) {
    reject_unexpected(answer);
  }
}

}  // namespace hv
