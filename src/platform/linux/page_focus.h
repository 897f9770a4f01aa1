// The keyboard focus of a window stays in its page. The web view is the window's only widget that takes
// the focus (the menu bar is reached by F10 and gives the focus back when it closes), so Tab past the
// page's last control and Shift+Tab before its first go round to the page's other end, as the page's own
// Tab order does everywhere else, instead of through GTK's focus chain back to a view with nothing
// focused in it. Nor is the view itself ever reported to assistive technologies as what has the focus.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace hv::linux_shell {

void keep_focus_in_page(GtkWindow* window, WebKitWebView* view);

}  // namespace hv::linux_shell
