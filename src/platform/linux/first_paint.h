// For the start-up benchmark: with HV_REPORT_FIRST_PAINT set, print "first-paint MS" (wall-clock
// milliseconds since 1970) once the view's page has loaded and painted two frames.
#pragma once

#include <webkit2/webkit2.h>

namespace hv::linux_shell {

void report_first_paint_when_asked(WebKitWebView* view);

}  // namespace hv::linux_shell
