/*
 * Listens to four drag signals of a window's web view and turns drags that offer a URI list into
 * "file-drop" events for its page. A drag passes through on_motion, then on_leave or on_drop;
 * on_drop asks for the data, which arrives in on_data and leaves as paths. The handlers share
 * window->drop, which tells an enter from an over, a real leave from the one before a drop, and
 * data requested here from the web view's own.
 */
#include "platform/linux/file_drop.h"

namespace hv::linux_shell {
namespace {

constexpr const char* uri_list = "text/uri-list";

bool carries_files(GdkDragContext* context) {
  for (GList* target = gdk_drag_context_list_targets(context); target; target = target->next) {
    if (GCharPtr(gdk_atom_name(GDK_POINTER_TO_ATOM(target->data))).get() == std::string_view(uri_list)) return true;
  }
  return false;
}

struct WindowRef {
  GtkShell* shell;
  std::string label;
};

Json position(gint x, gint y) { return {{"x", x}, {"y", y}}; }

void send(NativeWindow& window, const Json& event) { window.shell->deliver(window, "file-drop", event); }

gboolean on_motion(GtkWidget*, GdkDragContext* context, gint x, gint y, guint time, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  if (!carries_files(context)) return FALSE;  // the web view's own drag handling
  gdk_drag_status(context, GDK_ACTION_COPY, time);
  // Motion after a leave that has not been sent yet counts as a new enter, and clearing
  // leave_pending cancels that leave, so the page can see two enters with no leave between them.
  const bool entering = !window->drop.hovering || window->drop.leave_pending;
  window->drop.leave_pending = false;
  window->drop.hovering = true;
  send(*window, {{"type", entering ? "enter" : "over"}, {"position", position(x, y)}});
  return TRUE;
}

void on_leave(GtkWidget* widget, GdkDragContext*, guint, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  if (!window->drop.hovering) return;
  g_signal_stop_emission_by_name(widget, "drag-leave");
  // GTK reports a leave right before a drop too: the leave is sent only when no drop follows it.
  window->drop.leave_pending = true;
  // The idle callback finds the window by label, since it may have been closed before the main
  // loop gets here; a raw pointer could dangle.
  g_idle_add_full(
      G_PRIORITY_DEFAULT_IDLE,
      [](gpointer pending) -> gboolean {
        const auto* ref = static_cast<WindowRef*>(pending);
        NativeWindow* w = ref->shell->find(ref->label);
        if (w && w->drop.leave_pending) {
          w->drop.leave_pending = false;
          w->drop.hovering = false;
          send(*w, {{"type", "leave"}});
        }
        return G_SOURCE_REMOVE;
      },
      new WindowRef{window->shell, window->label}, [](gpointer pending) { delete static_cast<WindowRef*>(pending); });
}

gboolean on_drop(GtkWidget* widget, GdkDragContext* context, gint, gint, guint time, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  if (!carries_files(context)) return FALSE;
  // Cancels the leave reported just before, so the waiting idle callback sends nothing.
  window->drop.leave_pending = false;
  window->drop.dropping = true;
  gtk_drag_get_data(widget, context, gdk_atom_intern_static_string(uri_list), time);
  return TRUE;
}

void on_data(GtkWidget* widget, GdkDragContext* context, gint x, gint y, GtkSelectionData* selection, guint, guint time,
             gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  if (!window->drop.dropping) return;  // data the web view asked for itself
  g_signal_stop_emission_by_name(widget, "drag-data-received");
  window->drop = {};
  Json paths = Json::array();
  // Without URIs, paths stays empty: the drag is finished as failed, but the page still gets a
  // "drop" with an empty list, which ends its hover state.
  if (const GStrvPtr uris{gtk_selection_data_get_uris(selection)}) {
    for (gchar** uri = uris.get(); *uri; ++uri) {
      // Only files on this computer: a remote address has no local path to give the page.
      if (GCharPtr path{g_filename_from_uri(*uri, nullptr, nullptr)}) paths.push_back(path.get());
    }
  }
  gtk_drag_finish(context, !paths.empty(), FALSE, time);
  send(*window, {{"type", "drop"}, {"paths", std::move(paths)}, {"position", position(x, y)}});
}

}  // namespace

void attach_file_drop(GtkShell&, NativeWindow& window) {
  auto* view = GTK_WIDGET(window.view);
  g_signal_connect(view, "drag-motion", G_CALLBACK(on_motion), &window);
  g_signal_connect(view, "drag-leave", G_CALLBACK(on_leave), &window);
  g_signal_connect(view, "drag-drop", G_CALLBACK(on_drop), &window);
  g_signal_connect(view, "drag-data-received", G_CALLBACK(on_data), &window);
}

}  // namespace hv::linux_shell
