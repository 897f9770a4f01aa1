#include "platform/linux/page_focus.h"

#include <optional>

#include "lib/c_handle.h"

namespace hv::linux_shell {
namespace {

struct PageFocus {
  GtkWidget* view;
  guint32 last_key = 0;                // the time of the last key the person pressed in the view
  std::optional<guint32> wrapped_for;  // the key whose Tab last went round to the page's other end
};

gboolean on_key_press(GtkWidget*, GdkEventKey* event, gpointer data) {
  // A key that the page left to GTK comes to the view again, with its own (earlier) time.
  auto* focus = static_cast<PageFocus*>(data);
  if (!event->send_event && static_cast<gint32>(event->time - focus->last_key) > 0) focus->last_key = event->time;
  return FALSE;
}

// The hardware key that types Tab, as the keyboard would send it.
guint16 tab_keycode(GdkDisplay* display) {
  GdkKeymapKey* found = nullptr;
  gint count = 0;
  if (!gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), GDK_KEY_Tab, &found, &count)) return 0;
  const CHandle<GdkKeymapKey, g_free> keys(found);
  return count > 0 ? static_cast<guint16>(keys.get()[0].keycode) : 0;
}

// Gives the view the Tab (or Shift+Tab) that the page would get from the keyboard: with nothing focused
// in it, the page moves the focus to its first (last) control. Straight to the view, at once: the key
// is the page's, not the window's (no menu accelerator, no mnemonic), and assistive technologies
// already heard the key the person pressed.
void send_tab(GtkWidget* view, bool backward, guint32 time) {
  GdkWindow* window = gtk_widget_get_window(view);
  if (!window) return;
  GdkDisplay* display = gdk_window_get_display(window);
  const guint16 keycode = tab_keycode(display);
  for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    const CHandle<GdkEvent, gdk_event_free> event(gdk_event_new(type));
    event->key.window = GDK_WINDOW(g_object_ref(window));  // the event's own reference
    event->key.send_event = TRUE;
    event->key.time = time;
    event->key.state = backward ? GDK_SHIFT_MASK : 0;
    event->key.keyval = backward ? GDK_KEY_ISO_Left_Tab : GDK_KEY_Tab;
    event->key.hardware_keycode = keycode;
    gdk_event_set_device(event.get(), gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_widget_event(view, event.get());
  }
}

// When Tab leaves the page, WebKit asks the window to move the focus on, and the window's own Tab
// binding asks again for the key that WebKit hands back. The focus stays on the view either way, and
// the page starts again at its other end, once for each key: a page with nothing to focus keeps the
// focus on the view.
gboolean on_focus(GtkWidget* window, GtkDirectionType direction, gpointer data) {
  auto* focus = static_cast<PageFocus*>(data);
  if (direction != GTK_DIR_TAB_FORWARD && direction != GTK_DIR_TAB_BACKWARD) return FALSE;
  if (gtk_window_get_focus(GTK_WINDOW(window)) != focus->view) return FALSE;
  if (focus->wrapped_for != focus->last_key) {
    focus->wrapped_for = focus->last_key;
    send_tab(focus->view, direction == GTK_DIR_TAB_BACKWARD, focus->last_key);
  }
  return TRUE;
}

}  // namespace

void keep_focus_in_page(GtkWindow* window, WebKitWebView* view) {
  auto* focus = new PageFocus{GTK_WIDGET(view), 0, std::nullopt};
  g_object_set_data_full(G_OBJECT(window), "hv-page-focus", focus,
                         [](gpointer data) { delete static_cast<PageFocus*>(data); });
  g_signal_connect(view, "key-press-event", G_CALLBACK(on_key_press), focus);
  g_signal_connect(window, "focus", G_CALLBACK(on_focus), focus);
  // The view's own accessible only holds the page's. GTK reports it as the focused object whenever the
  // view gets the focus back (a window opened or brought forward, the menu bar closed), and a screen
  // reader speaks it as an unnamed container that is not available. Marked redundant, it is passed
  // over: what has the focus is the page's focused control.
  atk_object_set_role(gtk_widget_get_accessible(GTK_WIDGET(view)), ATK_ROLE_REDUNDANT_OBJECT);
}

}  // namespace hv::linux_shell
