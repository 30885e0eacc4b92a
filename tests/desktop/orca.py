# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Orca screen reader on the suite's desktop, and what it says.

Orca starts with a home of its own (no settings of the user's are read or written) and its debug log,
in which every text it sends to speech stands on a "SPEECH OUTPUT" line; it needs no speech server for
that. It is never started with --replace, which would end every other Orca of the same user: when one
already runs, Orca refuses to start, and so does this.

Orca counts every Orca of the user as another, on whatever display it runs. Each Orca of the suite
therefore runs in a process namespace of its own, where it sees no other, so that sessions on
displays of their own can go side by side; the user's Orca is still looked for from outside, and
left alone. Where no namespace can be made, one Orca runs at a time.
"""
import functools
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import tty

import processes

# An utterance may span lines; continuation lines are indented in the log.
_SAID = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.DOTALL)


def _pid_namespace(pid):
    try:
        return os.readlink(f"/proc/{pid}/ns/pid")
    except OSError:
        return None


def other_orcas():
    """The Orcas of this user that a new Orca would refuse to start beside: those not shut away in a
    namespace of their own, as the suite's are."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    ours = _pid_namespace("self")
    return [pid for pid in found.stdout.split() if _pid_namespace(pid) == ours]


@functools.lru_cache(maxsize=None)
def namespace_command():
    """What to start Orca with so that it sees no process outside; empty where that cannot be done.
    Root makes a PID namespace itself; another user makes it in a user namespace, keeping its ID."""
    for command in (("unshare", "--pid", "--fork", "--mount-proc"),
                    ("unshare", "--user", "--map-current-user", "--pid", "--fork", "--mount-proc")):
        try:
            made = subprocess.run([*command, "true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except OSError:
            return ()
        if made.returncode == 0:
            return command
    return ()


def side_by_side():
    """Whether Orcas of this user can run at the same time, each on a display of its own."""
    return bool(namespace_command())


class Orca:
    def __init__(self):
        if other_orcas():
            raise RuntimeError("another Orca runs for this user; it is left alone, and this test cannot run")
        self.home = tempfile.mkdtemp(prefix="vivaruv-orca-")
        self.log = os.path.join(self.home, "orca-debug.out")
        # Orca writes its debug log in blocks of 8 KiB, so that the last things said would come late;
        # to a terminal it writes each line as it goes. Its log is written to one and copied from there.
        self._terminal, terminal = os.openpty()
        self._slave = terminal
        tty.setraw(terminal)
        self._copier = threading.Thread(target=self._copy_log, daemon=True)
        open(self.log, "wb").close()
        self._copier.start()
        environment = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=self.home + "/config",
                           XDG_DATA_HOME=self.home + "/data", XDG_CACHE_HOME=self.home + "/cache")
        self.process = processes.spawn([*namespace_command(), "orca", "--debug-file", os.ttyname(terminal),
                                        "--disable", "braille"],
                                       env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._read = self._end = 0
        # Orca is listening once it has loaded the script for the desktop's first application it meets;
        # its log is written in blocks, so give it time.
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("Orca ended as it started")
            if os.path.exists(self.log) and "About to launch Orca" in self._text() and \
                    re.search(r"ORCA: Orca|Loading script|Setting active script", self._text()):
                break
            time.sleep(0.5)
        time.sleep(2)
        self.mark()

    def _copy_log(self):
        with open(self.log, "ab", buffering=0) as log:
            while True:
                try:
                    chunk = os.read(self._terminal, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                log.write(chunk.replace(b"\r\n", b"\n"))

    def _text(self):
        with open(self.log, errors="replace") as file:
            return file.read()

    def mark(self, at_end=True):
        """What Orca says from now on is what said() gives: from the end of the log, or from the end of
        the last utterance said() gave."""
        self._read = os.path.getsize(self.log) if at_end else self._end

    def said(self, settle=1.0):
        """The texts Orca sent to speech since the mark, one each, in order, with their lines joined."""
        time.sleep(settle)
        with open(self.log, "rb") as file:
            file.seek(self._read)
            text = file.read().decode(errors="replace")
        matches = list(_SAID.finditer(text))
        self._end = self._read + (len(text[:matches[-1].end()].encode()) if matches else 0)
        return [" ".join(match.group(1).split()) for match in matches]

    def wait_for(self, pattern, timeout=10.0):
        """Waits until Orca has said something matching the pattern; returns all it said since the mark."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.said(0.2)
            if any(re.search(pattern, line) for line in said):
                return said
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca did not say /{pattern}/ within {timeout} s; it said {said}")

    def close(self, keep_log_as=None):
        """Ends Orca; its whole debug log is kept under the given name, when one is given."""
        processes.stop(self.process)
        time.sleep(0.3)
        os.close(self._terminal)
        os.close(self._slave)
        if keep_log_as:
            shutil.copyfile(self.log, keep_log_as)
        shutil.rmtree(self.home, ignore_errors=True)
