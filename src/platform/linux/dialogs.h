// The dialog services: open and save (the GTK file chooser) and the message dialog. Each answers once,
// when the user closes the dialog: open gives a path, a list of paths (multiple) or null; save a path
// or null; message null.
//
// HV_DIALOG_ANSWERS names a JSON file that answers instead of the user: {"open": ..., "save": ...,
// "message": ...}, read at every call, with each request appended to the same path + ".requests" as a
// line of JSON. The desktop tests use it, since no test can click a native dialog.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "lib/call.h"
#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {

void dialog_service(NativeWindow& window, std::string_view operation, const nlohmann::json& args,
                    std::function<void(Reply)> done);

}  // namespace hv::linux_shell
