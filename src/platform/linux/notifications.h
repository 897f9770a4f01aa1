// Desktop notifications through the notification service of the session bus
// (org.freedesktop.Notifications). Permission is granted while such a service runs or can be started;
// without one the permission check says denied and sending does nothing, so a page never sees errors.
#pragma once

#include <string_view>

#include "lib/args.h"
#include "lib/call.h"
#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {

inline constexpr ArgSpec notify_args[] = {{"title", ArgType::text}, {"body", ArgType::text_or_null}};
inline constexpr std::string_view notify_needs = "a text `title` (and a text `body`, or none)";

// True while a notification service runs or can be started.
void notification_permitted(NativeWindow& window, const Args& args, Answer answer);
// "granted" or "denied", by the same rule.
void notification_permission(NativeWindow& window, const Args& args, Answer answer);
void notify(NativeWindow& window, const Args& args, Answer answer);

}  // namespace hv::linux_shell
