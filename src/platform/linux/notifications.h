// Desktop notifications through the notification service of the session bus
// (org.freedesktop.Notifications). Permission is granted while such a service runs or can be started;
// without one the permission check says denied and sending does nothing, so a page never sees errors.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "lib/call.h"
#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {

void notification_service(const GtkShell& shell, std::string_view operation, const nlohmann::json& args,
                          std::function<void(Reply)> done);

}  // namespace hv::linux_shell
