# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's windows as the X server and the window manager hold them: their EWMH properties read
with xprop and xwininfo, their title bars read from screenshots, and a real tint2 taskbar whose
entries are counted on screen."""
import os
import re
import subprocess
import tempfile

import desktop
import processes


def _xprop(*arguments):
    return subprocess.run(["xprop", *arguments], check=True, capture_output=True, text=True).stdout


def client_windows():
    """The windows the window manager manages, in the order they were mapped."""
    output = _xprop("-root", "_NET_CLIENT_LIST")
    return [int(xid, 16) for xid in re.findall(r"0x[0-9a-f]+", output)]


def windows_of(pid):
    return [xid for xid in client_windows() if _cardinals(xid, "_NET_WM_PID") == [pid]]


def dialog_of(pid):
    """The process's dialog window that is up, such as a message box, or None."""
    for xid in windows_of(pid):
        if "_NET_WM_WINDOW_TYPE_DIALOG" in atoms(xid, "_NET_WM_WINDOW_TYPE"):
            return xid
    return None


def _cardinals(xid, name):
    output = _xprop("-id", str(xid), "-notype", "32c", name)
    _, _, values = output.partition("=")
    return [int(value) for value in values.replace(",", " ").split()]


def atoms(xid, name):
    """An atom list property such as _NET_WM_STATE or _NET_WM_WINDOW_TYPE."""
    _, _, values = _xprop("-id", str(xid), name).partition("=")
    return [value.strip() for value in values.split(",") if value.strip()]


def strings(xid, name):
    """A string list property such as WM_CLASS."""
    return re.findall(r'"((?:[^"\\]|\\.)*)"', _xprop("-id", str(xid), name))


def title(xid):
    return strings(xid, "_NET_WM_NAME")[0]


def transient_for(xid):
    match = re.search(r"window id # (0x[0-9a-f]+)", _xprop("-id", str(xid), "WM_TRANSIENT_FOR"))
    return int(match.group(1), 16) if match else None


def icon_sizes(xid):
    """The sizes of the pictures in _NET_WM_ICON, each as (width, height)."""
    values = _cardinals(xid, "_NET_WM_ICON")
    sizes = []
    while len(values) >= 2:
        width, height = values[0], values[1]
        sizes.append((width, height))
        values = values[2 + width * height:]
    return sizes


def geometry(xid):
    """The client area's place and size on the screen: (x, y, width, height)."""
    output = subprocess.run(["xwininfo", "-id", str(xid)], check=True, capture_output=True, text=True).stdout
    value = {key: int(re.search(key + r":\s+(-?\d+)", output).group(1))
             for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])


def map_state(xid):
    """IsViewable, IsUnMapped or IsUnviewable."""
    output = subprocess.run(["xwininfo", "-id", str(xid)], check=True, capture_output=True, text=True).stdout
    return re.search(r"Map State: (\w+)", output).group(1)


def frame_extents(xid):
    """The window manager's frame around the client area: (left, right, top, bottom)."""
    return tuple(_cardinals(xid, "_NET_FRAME_EXTENTS"))


def screen_pixels(x, y, width, height):
    """The screen's pixels in the rectangle, as rows of (red, green, blue)."""
    ppm = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                          "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
    columns, rows = int(header.group(1)), int(header.group(2))
    data = ppm[header.end():]
    return [[tuple(data[(row * columns + column) * 3:(row * columns + column) * 3 + 3])
             for column in range(columns)] for row in range(rows)]


def caption_width(xid):
    """How wide the caption is drawn in the window's title bar, in pixels.

    The title bar is read from the screen between its borders. Its background changes only from row
    to row, so a column that differs anywhere from its row's commonest colour carries ink. The ink
    falls into three groups apart from one another: the window's icon at the left, the caption, and
    the buttons at the right; the caption is what lies between the first and the last group."""
    x, y, width, _ = geometry(xid)
    left, right, top, _ = frame_extents(xid)
    rows = screen_pixels(x, y - top + 1, width, top - 2)
    background = [max(set(row), key=row.count) for row in rows]
    ink = [any(row[column] != background[r] for r, row in enumerate(rows)) for column in range(width)]
    groups = []
    for column, inked in enumerate(ink):
        if not inked:
            continue
        if groups and column - groups[-1][1] <= 6:
            groups[-1][1] = column
        else:
            groups.append([column, column])
    if len(groups) < 3:
        return 0
    return groups[-2][1] - groups[1][0] + 1


class Taskbar:
    """A tint2 panel along the bottom of the screen with a taskbar alone. Its entries are drawn on
    colours nothing else uses, so counting them on screen reads what the taskbar lists."""

    ENTRY_COLOURS = {(255, 0, 0), (0, 0, 255)}  # an entry, the active window's entry
    HEIGHT = 30

    CONFIG = """
rounded = 0
border_width = 0
background_color = #000000 100
border_color = #000000 0
rounded = 0
border_width = 0
background_color = #ff0000 100
border_color = #000000 0
rounded = 0
border_width = 0
background_color = #0000ff 100
border_color = #000000 0
panel_items = T
panel_size = 100% {height}
panel_margin = 0 0
panel_padding = 0 0 0
panel_background_id = 1
panel_position = bottom center horizontal
panel_layer = top
panel_dock = 0
wm_menu = 0
strut_policy = follow_size
taskbar_mode = single_desktop
taskbar_padding = 0 0 4
taskbar_background_id = 0
taskbar_hide_if_empty = 0
task_icon = 1
task_text = 1
task_centered = 1
task_tooltip = 0
task_maximum_size = 150 {height}
task_padding = 4 6 4
task_background_id = 2
task_normal_background_id = 2
task_active_background_id = 3
task_iconified_background_id = 2
task_urgent_background_id = 2
"""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="vivaruv-tint2-")
        config = os.path.join(self.folder, "tint2rc")
        with open(config, "w") as file:
            file.write(self.CONFIG.format(height=self.HEIGHT))
        self.process = processes.spawn(["tint2", "-c", config], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
        desktop.wait_for(lambda: self._panel_drawn(), 10, "the tint2 panel")

    def _screen(self):
        output = subprocess.run(["xwininfo", "-root"], check=True, capture_output=True, text=True).stdout
        return (int(re.search(r"Width: (\d+)", output).group(1)), int(re.search(r"Height: (\d+)", output).group(1)))

    def _row(self):
        """A row inside the entries' backgrounds, above their icons and texts."""
        width, height = self._screen()
        return screen_pixels(0, height - self.HEIGHT + 1, width, 1)[0]

    def _panel_drawn(self):
        return self._row().count((0, 0, 0)) > 100

    def entries(self):
        """How many entries the taskbar shows."""
        count, inside = 0, False
        for pixel in self._row():
            entry = pixel in self.ENTRY_COLOURS
            if entry and not inside:
                count += 1
            inside = entry
        return count

    def close(self):
        processes.stop(self.process)
