// The yardstick of the start-up benchmark: a bare GTK + WebKitGTK window that loads the same embedded
// page from the same scheme, with no bridge, no hooks and no configuration thread.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "app/assets.h"
#include "platform/linux/first_paint.h"
#include "platform/linux/glib_ptr.h"

namespace {

// Every path through this handler must finish the request, with an error or with a stream, because
// WebKit keeps the load pending until then. A new early return needs a finish call too.
void on_page_request(WebKitURISchemeRequest* request, gpointer) {
  const std::string path = webkit_uri_scheme_request_get_path(request);
  auto asset = hv::find_asset(path);
  if (!asset) {
    const hv::linux_shell::GErrorPtr error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found"));
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  // WebKit reads the stream after this handler has returned, so the bytes can't stay in a local.
  // They move to a heap string, which GBytes deletes through its free function once the last
  // reference to it is dropped.
  auto* owned = new std::string(std::move(*asset));
  const hv::linux_shell::GBytesPtr bytes(g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<std::string*>(data); }, owned));
  const hv::linux_shell::GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(g_bytes_get_size(bytes.get())),
                                   std::string(hv::mime_type_for(path)).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitWebContext* context = webkit_web_context_new();
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "halvanto");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "halvanto");
  // The handler has to be in place before the load below asks for its first file.
  webkit_web_context_register_uri_scheme(context, "halvanto", on_page_request, nullptr, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 880, 600);
  // The scheme is registered on this context only; a view made with the default context would have
  // no handler for the page's address.
  GtkWidget* view = webkit_web_view_new_with_context(context);
  hv::linux_shell::report_first_paint_when_asked(WEBKIT_WEB_VIEW(view));
  gtk_container_add(GTK_CONTAINER(window), view);
  // Closing the window destroys it, which makes gtk_main return and ends the process.
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "halvanto://localhost/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
