// Window-shell services that pages call directly (window operations, application facts, new web
// views, and the registered platform services). The caller has checked the grant.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "lib/call.h"
#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {

// Runs the operation for the calling window and answers through `done`, once, on the main thread.
void call_service(NativeWindow& window, std::string_view area, std::string_view operation, const nlohmann::json& args,
                  std::function<void(Reply)> done);

}  // namespace hv::linux_shell
