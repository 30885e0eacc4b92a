#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real-display suite: the program on Xvfb with openbox, driven by real X input and read
over AT-SPI.

Usage: run.py PROGRAM [SCREENSHOT-FOLDER] [-- TEST ...]
Tests are unittest names such as test_keys or test_keys.KeysAndFocus.test_time_up_keeps_the_score;
without them every test_*.py beside this file runs.

The cases that wait minutes for the program's clock (marked long_running) each run on a desktop of
their own, with its own display, window manager and buses, beside the rest of the suite, so that
their waits overlap; what each of them printed follows the rest's output.
"""
import ast
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))

# Set for a suite run as one of the desktops beside the others: it runs what it is given, all of it.
ONE_DESKTOP = "VIVARUV_DESKTOP_ONE_DESKTOP"
SECONDS_BETWEEN_STARTS = 10


def cases_in_source():
    """Every case of the suite as "module.Class.test", with whether it waits for the clock. Read from
    the source, since a test module cannot be imported before its desktop is up."""
    cases = {}
    for path in sorted(here.glob("test_*.py")):
        for node in ast.parse(path.read_text(), str(path)).body:
            if not isinstance(node, ast.ClassDef):
                continue
            class_waits = _waits(node)
            for function in node.body:
                if isinstance(function, ast.FunctionDef) and function.name.startswith("test"):
                    cases[f"{path.stem}.{node.name}.{function.name}"] = class_waits or _waits(function)
    return cases


def _waits(node):
    return any(isinstance(decorator, ast.Name) and decorator.id == "long_running" for decorator in node.decorator_list)


def under(case, name):
    return case == name or case.startswith(name + ".")


def plan(names):
    """The tests to run here, the cases among them to leave to desktops of their own, and those
    desktops, each a list of cases to run one after the other."""
    if os.environ.get(ONE_DESKTOP) or os.environ.get("VIVARUV_DESKTOP_QUICK"):
        return names, [], []
    import orca
    cases = cases_in_source()
    waiting = [case for case, waits in cases.items() if waits and any(under(case, name) for name in names)]
    # Orca counts every Orca of the user, on whatever display: where Orcas cannot be kept apart, the
    # waiting cases of a module go one after the other, test_orca's sessions on one desktop.
    if orca.side_by_side():
        desktops = [[case] for case in waiting]
    else:
        modules = sorted({case.split(".")[0] for case in waiting})
        desktops = [[case for case in waiting if case.startswith(module + ".")] for module in modules]
    # A name whose every case waits elsewhere is left out here; where no name is left, the first of
    # the waiting desktops is this one.
    here_names = [name for name in names
                  if not any(under(case, name) for case in cases) or
                  any(under(case, name) and case not in waiting for case in cases)]
    if not here_names and desktops:
        here_names, desktops = desktops[0], desktops[1:]
    return here_names, [case for cases in desktops for case in cases], desktops


class Beside:
    """A run of the suite on a desktop of its own, whose output is kept until it is shown."""

    def __init__(self, cases):
        self.cases = cases
        self.output = tempfile.TemporaryFile(mode="w+")
        self.started = time.monotonic()
        arguments = [os.environ["VIVARUV_PROGRAM"], os.environ.get("VIVARUV_SCREENSHOTS", "")]
        self.process = subprocess.Popen([sys.executable, __file__, *filter(None, arguments), "--", *cases],
                                        env=dict(os.environ, **{ONE_DESKTOP: "1"}), stdout=self.output,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        self.shown = False

    def wait(self):
        code = self.process.wait()
        self.show(f"{time.monotonic() - self.started:.0f} s")
        return code

    def show(self, how):
        if self.shown:
            return
        self.shown = True
        self.output.seek(0)
        print(f"\n=== On a desktop of its own ({how}): {' '.join(self.cases)}\n", flush=True)
        sys.stdout.write(self.output.read())
        sys.stdout.flush()

    def stop(self):
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGTERM)
                self.process.wait(10)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    os.killpg(self.process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.process.wait()
        self.show("stopped")


def main():
    arguments = sys.argv[1:]
    names = []
    if "--" in arguments:
        at = arguments.index("--")
        arguments, names = arguments[:at], arguments[at + 1:]
    if not arguments:
        sys.exit(__doc__)
    os.environ["VIVARUV_PROGRAM"] = str(pathlib.Path(arguments[0]).resolve())
    if len(arguments) > 1:
        os.environ["VIVARUV_SCREENSHOTS"] = str(pathlib.Path(arguments[1]).resolve())
    names = names or sorted(path.stem for path in here.glob("test_*.py"))
    # A suite stopped from outside (CTest's timeout, Ctrl+C) ends the desktops beside it as well.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    names, elsewhere, desktops = plan(names)
    besides = []
    try:
        # Desktops that start together, Orcas loading among them, slow each other's first keys down
        # beyond the waits of the cases: each starts a little after the one before.
        for cases in desktops:
            besides.append(Beside(cases))
            time.sleep(SECONDS_BETWEEN_STARTS)
        import desktop  # starts the display, the buses and the window manager
        failed = ["this desktop"] if desktop.run(names, leave_out=elsewhere) else []
        failed += [" ".join(beside.cases) for beside in besides if beside.wait()]
    finally:
        for beside in besides:
            beside.stop()
    if besides:
        print(f"\n=== {len(besides) + 1} desktops side by side; " +
              (f"failures on: {'; '.join(failed)}" if failed else "all passed"))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
