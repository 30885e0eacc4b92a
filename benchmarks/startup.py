#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of vivaruv against a bare Qt Widgets program, on an X display (run under Xvfb).

For each start: the time from spawning the process until its first top-level window is mapped,
and the process's peak resident memory (VmHWM) once the window has been up for a moment. The two
programs run alternately, after a warm-up; the script prints the median and range of each and the
ratio vivaruv / bare.

Usage: startup.py VIVARUV BARE [RUNS]
"""
import os
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display

SETTLE_SECONDS = 0.3


def start_once(program, screen):
    root = screen.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    while screen.pending_events():
        screen.next_event()

    started = time.perf_counter()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    deadline = started + 10
    while mapped is None and time.perf_counter() < deadline:
        readable, _, _ = select.select([screen.fileno()], [], [], 0.05)
        while screen.pending_events():
            event = screen.next_event()
            if event.type == X.MapNotify and not event.override:
                mapped = time.perf_counter()
                break
    if mapped is None:
        process.kill()
        raise RuntimeError(f"{program} showed no window")

    time.sleep(SETTLE_SECONDS)
    with open(f"/proc/{process.pid}/status") as status:
        peak_kib = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    process.send_signal(signal.SIGTERM)
    process.wait()
    return (mapped - started) * 1000, peak_kib / 1024


def summary(values):
    return f"median {statistics.median(values):7.1f}  range {min(values):7.1f} .. {max(values):7.1f}"


def main():
    vivaruv, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    screen = display.Display()
    for program in (vivaruv, bare):
        start_once(program, screen)

    results = {vivaruv: ([], []), bare: ([], [])}
    for _ in range(runs):
        for program in (vivaruv, bare):
            milliseconds, mebibytes = start_once(program, screen)
            results[program][0].append(milliseconds)
            results[program][1].append(mebibytes)

    for name, program in (("vivaruv", vivaruv), ("bare Qt", bare)):
        times, memory = results[program]
        print(f"{name:8}  start-up ms   {summary(times)}")
        print(f"{name:8}  peak RSS MiB  {summary(memory)}")
    time_ratio = statistics.median(results[vivaruv][0]) / statistics.median(results[bare][0])
    memory_ratio = statistics.median(results[vivaruv][1]) / statistics.median(results[bare][1])
    print(f"ratio vivaruv / bare: start-up {time_ratio:.3f}, peak RSS {memory_ratio:.3f}  ({runs} runs each)")


if __name__ == "__main__":
    main()
