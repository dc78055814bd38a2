#!/usr/bin/python3
# Reads the running window through AT-SPI, as a screen reader does: the names and descriptions of its
# controls, names that follow the chosen byte, a change told in words, and the status messages told as
# they come. Clicks go to the places AT-SPI gives, with xdotool; texts are the Czech edition's.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


# How long a state is awaited before the test fails: 15 s, times TARVO_E2E_WAIT_SCALE on a slow machine.
WAIT_SECONDS = 15 * float(os.environ.get("TARVO_E2E_WAIT_SCALE", "1"))


def pump():
    """Lets the events that came in reach their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(description, probe):
    """Polls probe, which returns (value, what it saw), until the value is true; fails naming what was
    awaited and what was seen last."""
    end = time.monotonic() + WAIT_SECONDS
    while True:
        pump()
        value, seen = probe()
        if value:
            return value
        if time.monotonic() > end:
            fail(f"awaited {description}, saw {seen}")
        time.sleep(0.05)


def application():
    def probe():
        names = [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]
        return next((app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == "Long Coding"),
                    None), f"the applications {names}"
    return wait_until("the application 'Long Coding' on the accessibility bus", probe)


def showing(node):
    """Every control on screen below node."""
    for child in node:
        if child is None:
            continue
        if child.getState().contains(pyatspi.STATE_SHOWING):
            yield child
            yield from showing(child)


def find(app, role, name):
    def probe():
        nodes = list(showing(app))
        return (next((node for node in nodes if node.getRoleName() == role and node.name == name), None),
                f"only {sorted({(n.getRoleName(), n.name) for n in nodes})}")
    return wait_until(f"a {role} named {name!r}", probe)


def expect_description(node, description):
    wait_until(f"{node.name!r} described as {description!r}",
               lambda: (node.description == description, repr(node.description)))


def click(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), "click", "1"], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def focused_window():
    return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()


app = application()
# The window takes the keyboard before the first click, which then goes to its control.
window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "CAN Gateway"],
                        check=True, capture_output=True, text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
wait_until("the keyboard in the window", lambda: (focused_window() == window, f"it in window {focused_window()}"))

# The window as it opens with the module's coding: each control by its name.
find(app, "text", "Kodovani")
expect_description(find(app, "text", "Byte 3"), "40")
expect_description(find(app, "text", "Binarni"), "Byte 0")
find(app, "text", "Byte dec")
find(app, "check box", "Bit 5: Parking brake")
find(app, "push button", "Prenos kodu")
find(app, "push button", "Zmeny: 0")

# The boxes follow the chosen byte; a changed bit and its byte say so in words.
click(find(app, "text", "Byte 1"))
box = find(app, "check box", "Bit 5: Parking aid")
click(box)
expect_description(box, "zmeneno")
expect_description(find(app, "text", "Byte 1"), "2F, zmeneno")
find(app, "push button", "Zmeny: 1")

# Status messages are told as they come, each once; one that reads as the one before is told again.
told = []


def on_name(event):
    if event.source is not None and event.source.getRoleName() == "label" and "kratk" in (event.source.name or ""):
        told.append(event.source.name)


def leave_coding_field_with(coding):
    field = find(app, "text", "Kodovani")
    click(field)
    wait_until("the keyboard in the coding field", lambda: (field.getState().contains(pyatspi.STATE_FOCUSED), "it elsewhere"))
    keys("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "40", coding], check=True)
    # What the typing told has come in once the field's text is read: the bus keeps the window's order.
    wait_until(f"the coding field holding {coding!r}",
               lambda: (field.queryText().getText(0, -1) == coding, repr(field.queryText().getText(0, -1))))
    pump()
    before = len(told)
    keys("Tab")
    wait_until(f"the message on leaving the coding field with {coding} told", lambda: (len(told) > before, "nothing told"))
    # That it is not told twice takes a time to see: a second telling would follow at once.
    end = time.monotonic() + 0.5
    while time.monotonic() < end:
        pump()
        time.sleep(0.05)
    return len(told) - before


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
pump()
if (times := leave_coding_field_with("12a")) != 1:
    fail(f"the message on a short coding with a letter was told {times} times: {told}")
if (times := leave_coding_field_with("12b")) != 1:
    fail(f"the same message once more was told {times} times")
print("AT-SPI reads the window's names; the status messages were told:", told[0])
