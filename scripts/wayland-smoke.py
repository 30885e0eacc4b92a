#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on Wayland: weston's headless compositor, Qt's wayland platform, and the way from the
title window to the information window and back, on to the drill window and out, pressed from
outside over the accessibility bus (AT-SPI actions, as a switch-access tool presses buttons). Fails
on anything the program writes to its error output, unless each message box is made a transient
child of the drill window, and unless every window's application id is the desktop file's name.

Usage: wayland-smoke.py PROGRAM
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The real-display suite's way of starting and ending processes.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "desktop"))
from processes import spawn, stop_all  # noqa: E402

SOCKET = "wayland-vivaruv"


def wait_for(condition, what, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.1)


def start_session(runtime):
    """weston without a screen, and a session D-Bus whose accessibility bus is on."""
    os.environ["XDG_RUNTIME_DIR"] = runtime
    os.environ.pop("DISPLAY", None)
    spawn(["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={SOCKET}", "--idle-time=0",
           "--width=1024", "--height=768"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: os.path.exists(os.path.join(runtime, SOCKET)), "weston's socket")
    bus = spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                stderr=subprocess.DEVNULL, text=True)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                    "string:ScreenReaderEnabled", "variant:boolean:true"],
                   check=True, stdout=subprocess.DEVNULL)


def run(program):
    import pyatspi

    def children(accessible):
        accessible.clearCache()
        return [child for child in accessible if child is not None]

    def descendants(accessible):
        for child in children(accessible):
            yield child
            yield from descendants(child)

    def showing(accessible):
        accessible.clearCache()
        return accessible.getState().contains(pyatspi.STATE_SHOWING)

    def window(app, test):
        return next((w for w in children(app) if showing(w) and test(w)), None)

    def button(window, caption):
        return next(a for a in descendants(window) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == caption)

    def press(window, caption):
        action = button(window, caption).queryAction()
        action.doAction(next(i for i in range(action.nActions) if action.getName(i) == "Press"))

    def is_drill(w):
        return w.name == "Vivaruv" and any(a.getRole() == pyatspi.ROLE_COMBO_BOX for a in descendants(w))

    def is_message(w):
        return w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)

    def message_text(w):
        return " ".join(a.name for a in descendants(w) if a.getRole() == pyatspi.ROLE_LABEL and a.name)

    log = tempfile.TemporaryFile(mode="w+")
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET, WAYLAND_DEBUG="client")
    process = spawn([program], env=environment, stdout=subprocess.DEVNULL, stderr=log)
    name = os.path.basename(program)

    def find_app():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((a for a in children(desktop) if a.name == name and a.get_process_id() == process.pid), None)

    app = wait_for(find_app, "the program on the accessibility bus")
    title = wait_for(lambda: window(app, lambda w: w.name == "Vivaruv" and not is_drill(w)), "the title window")
    print("title window up")
    press(title, "About")
    information = wait_for(lambda: window(app, lambda w: w.name == "About Vivaruv"), "the information window")
    print("information window up")
    press(information, "Back")
    title = wait_for(lambda: window(app, lambda w: w.name == "Vivaruv" and not is_drill(w)), "the title window")
    print("title window up again")
    press(title, "OK")
    drill = wait_for(lambda: window(app, is_drill), "the drill window")
    print("drill window up")

    # Start with nothing chosen: the two messages, each closed with its OK button.
    press(drill, "Start")
    for text in ("How long do you want to have to do 100 problems",
                 "Please select the type of problem you would like!!"):
        box = wait_for(lambda: window(app, lambda w: is_message(w) and message_text(w) == text), f"\"{text}\"")
        if box.name != "Vivaruv":
            raise AssertionError(f"the message \"{text}\" has the caption \"{box.name}\"")
        print(f"message \"{text}\" up")
        press(box, "OK")
        wait_for(lambda: not window(app, lambda w: is_message(w) and message_text(w) == text), "the message to close")

    press(drill, "Exit")
    code = process.wait(10)
    log.seek(0)
    lines = log.read().splitlines()
    # WAYLAND_DEBUG writes each request and event as "[time] ..."; anything else is the program's own.
    protocol = [line for line in lines if re.match(r"\[\s*\d+\.\d+\]", line)]
    said = [line for line in lines if line not in protocol]
    parents = [line for line in protocol if re.search(r"xdg_toplevel@\d+\.set_parent\(xdg_toplevel@\d+\)", line)]
    app_ids = set(re.findall(r'xdg_toplevel@\d+\.set_app_id\("([^"]*)"\)', "\n".join(protocol)))
    print(f"exit code {code}; {len(said)} lines on the error output; "
          f"{len(parents)} windows made transient children; application ids {sorted(app_ids)}")
    failures = []
    if code != 0:
        failures.append(f"the program ended with {code}")
    if said:
        failures.append("the program wrote to its error output:\n" + "\n".join(said))
    if app_ids != {"org.vivaruv.Vivaruv"}:
        failures.append(f"the windows' application ids are {sorted(app_ids)}, not the desktop file's name")
    if len(parents) < 2:
        failures.append("the messages were not made transient children of the drill window")
    return failures


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    runtime = tempfile.mkdtemp(prefix="vivaruv-wayland-")
    os.chmod(runtime, 0o700)
    try:
        start_session(runtime)
        failures = run(program)
    finally:
        stop_all()
        shutil.rmtree(runtime, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    print("Wayland smoke case:", "FAILED" if failures else "passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
