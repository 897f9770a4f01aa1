/*
 * Prints a timestamp once a view has shown its first page. The load signal starts a script in the
 * page, and the script's completion calls on_painted, which prints.
 */
#include "platform/linux/first_paint.h"

#include <chrono>
#include <cstdio>

namespace hv::linux_shell {
namespace {

void on_painted(GObject*, GAsyncResult*, gpointer) {
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  std::printf("first-paint %lld\n", static_cast<long long>(now.count()));
  std::fflush(stdout);
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  // Disconnected at the first finished load, so later loads print nothing.
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(on_load_changed), nullptr);
  // The first callback runs before its frame is painted; the second shows that a frame has gone
  // by.
  static constexpr const char* two_frames =
      "await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))); return 1;";
  webkit_web_view_call_async_javascript_function(view, two_frames, -1, nullptr, nullptr, nullptr, nullptr, on_painted,
                                                 nullptr);
}

}  // namespace

void report_first_paint_when_asked(WebKitWebView* view) {
  if (g_getenv("HV_REPORT_FIRST_PAINT")) g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
}

}  // namespace hv::linux_shell
