// The native half of the bridge: the page script of every window, and the messages it sends
// (commands to the dispatcher, shell services, events to every window).
#pragma once

#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {

// Installs the bridge script and the message channel into the window's content manager.
void attach_bridge(GtkShell& shell, NativeWindow& window);

}  // namespace hv::linux_shell
