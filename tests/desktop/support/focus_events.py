#!/usr/bin/python3
"""What a screen reader hears of the keyboard focus: the accessibility bus's focus events.

Usage: focus_events.py SECONDS APPLICATION  Prints "ready" once it listens, then a JSON line for each
object of the application (its accessible name, as the program names itself) that takes the focus:
{"role": the role's name, "name": the object's name, "inPage": whether a web document holds it, "pid":
the process it is in, "focused": whether it says it is focused as the event is read, which a screen
reader checks before it follows the event}. Every instance of the program has that name: the pid tells
them apart.
It quits after SECONDS.
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

seconds, application = int(sys.argv[1]), sys.argv[2]


def in_page(accessible):
    while accessible is not None:
        if accessible.get_role() == Atspi.Role.DOCUMENT_WEB:
            return True
        accessible = accessible.get_parent()
    return False


def on_focus(event):
    if not event.detail1:
        return
    try:
        source = event.source
        if source.get_application().get_name() != application:
            return
        line = {"role": source.get_role_name(), "name": source.get_name(), "inPage": in_page(source), "pid": source.get_process_id(),
                "focused": source.get_state_set().contains(Atspi.StateType.FOCUSED)}
    except GLib.Error:
        return  # gone before it could be read
    print(json.dumps(line), flush=True)


listener = Atspi.EventListener.new(on_focus)
listener.register("object:state-changed:focused")
GLib.timeout_add_seconds(seconds, Atspi.event_quit)
print("ready", flush=True)
Atspi.event_main()
