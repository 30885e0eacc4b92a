# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The processes a test run starts: each in a session of its own, so that ending it ends its
children too, and all of them ended at the close, also when a test fails."""
import os
import signal
import subprocess

_running = []


def spawn(command, **options):
    process = subprocess.Popen(command, start_new_session=True, **options)
    _running.append(process)
    return process


def stop(process):
    """Ends the process and its children: politely, then after three seconds for good."""
    if process in _running:
        _running.remove(process)
    if process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(3)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


def stop_all():
    """Ends every process started, the last first."""
    while _running:
        stop(_running[-1])
