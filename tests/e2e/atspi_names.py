#!/usr/bin/python3
# Reads the running window through AT-SPI, as a screen reader does: the names and descriptions of its
# controls, names that follow the chosen byte, a change told in words, and the status messages told as
# they come. Clicks go to the places AT-SPI gives, with xdotool; texts are the Czech edition's.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the events that came in reach their listeners."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Long Coding":
                return app
        time.sleep(0.1)
    fail("no application 'Long Coding' on the accessibility bus")


def showing(node):
    """Every control on screen below node."""
    for child in node:
        if child is None:
            continue
        if child.getState().contains(pyatspi.STATE_SHOWING):
            yield child
            yield from showing(child)


def find(app, role, name):
    for _ in range(50):
        for node in showing(app):
            if node.getRoleName() == role and node.name == name:
                return node
        pump(0.1)
    read = sorted({(n.getRoleName(), n.name) for n in showing(app)})
    fail(f"no {role} named {name!r}; read: {read}")


def expect_description(node, description):
    for _ in range(20):
        if node.description == description:
            return
        pump(0.1)
    fail(f"{node.name!r} is described as {node.description!r}, not {description!r}")


def click(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), "click", "1"], check=True)
    pump(0.5)


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)
    pump(0.5)


app = application()
# The window takes the keyboard before the first click, which then goes to its control.
subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "CAN Gateway", "windowactivate", "--sync"],
               check=True, stdout=subprocess.DEVNULL)
pump(0.5)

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
    click(find(app, "text", "Kodovani"))
    keys("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "40", coding], check=True)
    before = len(told)
    keys("Tab")
    pump(0.5)
    return len(told) - before


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
pump(0.5)
if (times := leave_coding_field_with("12a")) != 1:
    fail(f"the message on a short coding with a letter was told {times} times")
if (times := leave_coding_field_with("12b")) != 1:
    fail(f"the same message once more was told {times} times")
print("AT-SPI reads the window's names; the status messages were told:", told[0])
