// One command call from a page, and the means to answer it exactly once.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "lib/api_error.h"

namespace hv {

// What the page's promise receives: resolved with `value`, or rejected with it (an ApiError object
// or a plain text).
struct Reply {
  bool ok = true;
  nlohmann::json value;
};

// The reply's text form on the bridge: {"ok":true,"value":...} or {"ok":false,"error":...}. A value
// that cannot be written as JSON (text that is not UTF-8) becomes a rejection with the JSON error's text.
std::string encode_reply(const Reply& reply);

// Move-only handle to answer a call. The first answer is delivered; answering again is a programming
// error and ends the process. A handle dropped unanswered leaves the call unanswered, which happens only
// when the program ends while the call's task still runs.
class Answer {
 public:
  using Sink = std::function<void(Reply)>;

  explicit Answer(Sink sink);
  Answer(Answer&&) noexcept = default;
  Answer& operator=(Answer&&) noexcept = default;
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  ~Answer() = default;

  void resolve(nlohmann::json value);
  void reject_error(const ApiError& error);
  void reject_text(std::string text);
  // Resolves with the value, or rejects with the ApiError object.
  void settle(Result<nlohmann::json> result);

 private:
  void deliver(Reply reply);
  std::shared_ptr<Sink> sink_;
};

struct Call {
  std::string command;
  nlohmann::json args;  // the object of named arguments
  std::string window;   // label of the calling window
  Answer answer;
};

}  // namespace hv
