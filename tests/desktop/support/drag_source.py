#!/usr/bin/python3
"""A window on the display that offers files for dragging, as a file manager does.

Usage: drag_source.py SECONDS X Y PATH...  The window sits at X,Y (there is no window manager to place
it) and prints a line at each step a test waits for: "ready" once it is on screen, "entered" once the
pointer is over it, "dragging" once a drag has begun; the drag carries the paths as a text/uri-list.
It quits when the drag ends, or after SECONDS.
"""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

seconds, x, y, paths = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
uris = [GLib.filename_to_uri(path, None) for path in paths]

window = Gtk.Window(title="drag source")
window.set_default_size(120, 80)
window.move(x, y)
say = lambda line: print(line, flush=True)
box = Gtk.EventBox()
box.add_events(Gdk.EventMask.ENTER_NOTIFY_MASK)
box.add(Gtk.Label(label="files"))
window.add(box)
box.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
box.drag_source_add_uri_targets()
box.connect("drag-data-get", lambda _w, _c, data, _i, _t: data.set_uris(uris))
box.connect("drag-begin", lambda *_: say("dragging"))
box.connect("drag-end", lambda *_: Gtk.main_quit())
box.connect("enter-notify-event", lambda *_: say("entered"))
window.connect("map-event", lambda *_: say("ready"))
window.show_all()
GLib.timeout_add_seconds(seconds, Gtk.main_quit)
Gtk.main()
