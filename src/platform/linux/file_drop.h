// Files dragged onto a window from the desktop reach that window's page as the event "file-drop":
// {type: "enter" | "over" | "leave" | "drop", paths (drop only): the local paths, position: {x, y}}.
// Other drags (text, links, the page's own) stay with the web view.
#pragma once

#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {

void attach_file_drop(GtkShell& shell, NativeWindow& window);

}  // namespace hv::linux_shell
