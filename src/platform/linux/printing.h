// How a window prints: on the page set-up its page asks for, through the print dialog, or, for the
// desktop tests (HV_PRINT_TO_FILE set to a path), straight into that PDF file, so a test can read
// the pages it would have printed.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "lib/platform.h"
#include "platform/linux/glib_ptr.h"

namespace hv::linux_shell {

// The page set-up for pages that ask for an orientation (reports): US letter in that orientation,
// without margins of the set-up's own. Null for the page default, which leaves the paper to the
// dialog and the machine.
GObjectPtr<GtkPageSetup> page_setup_for(PageOrientation orientation);

// Prints the view's page on the set-up it asks for: through the print dialog over the window, or into
// the test environment's PDF file. The file appears under its name only once the print has finished
// whole; a failed print leaves none.
void print_view(WebKitWebView* view, GtkWindow* window, PageOrientation orientation);

}  // namespace hv::linux_shell
