// The one-shot HTTP listener on 127.0.0.1 that receives the browser's redirect at the end of sign-in.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "lib/api_error.h"
#include "lib/unique_fd.h"

namespace hv {

struct CallbackListener {
  UniqueFd socket;
  std::uint16_t port = 0;
};

// Binds 127.0.0.1 with a port that the system chooses. Failure: ApiError 0 "callback".
Result<CallbackListener> bind_callback_listener();

// Accepts connections until one asks for a target beginning with "/callback", which gets the
// "Signed in" page; every other request gets 404 and the wait goes on. Gives "http://127.0.0.1" and
// that target, or "timeout" once `limit` has passed. The listener is closed when this returns.
Result<std::string> wait_for_callback(CallbackListener listener, std::chrono::milliseconds limit);

}  // namespace hv
