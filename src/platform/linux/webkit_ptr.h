// Owners for WebKitGTK's reference-counted boxed types (its GObjects are held by GObjectPtr).
#pragma once

#include <webkit2/webkit2.h>

#include "lib/c_handle.h"

namespace hv::linux_shell {

using ScriptMessageReplyPtr = CHandle<WebKitScriptMessageReply, webkit_script_message_reply_unref>;
using UserScriptPtr = CHandle<WebKitUserScript, webkit_user_script_unref>;
using ApplicationInfoPtr = CHandle<WebKitApplicationInfo, webkit_application_info_unref>;

}  // namespace hv::linux_shell
