"""The X side of the window tests: screenshots, window geometry and mouse clicks on the
session's private display."""

import os
import subprocess

from wine_session import wait_until


class Screen:
    def __init__(self, session, folder):
        self.session = session
        self.folder = folder
        os.makedirs(folder, exist_ok=True)

    def shot(self, name):
        """Saves the whole display as NAME.png; returns the path, or None if it failed."""
        path = os.path.join(self.folder, name + ".png")
        result = subprocess.run(["import", "-window", "root", path], env=self.session.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                timeout=30)
        ok = result.returncode == 0 and os.path.exists(path) and os.path.getsize(path) > 0
        return path if ok else None

    def colours(self, window):
        """The number of distinct colours in an X window's picture (0 if it was not taken): a
        window that has not drawn itself yet shows only a few flat ones."""
        path = os.path.join(self.folder, ".window.png")
        taken = subprocess.run(["import", "-window", window, path], env=self.session.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        if taken.returncode != 0:
            return 0
        counted = subprocess.run(["identify", "-format", "%k", path], stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, timeout=30)
        os.remove(path)
        text = counted.stdout.decode().strip()
        return int(text) if text.isdigit() else 0

    def geometry(self, window):
        """(x, y, width, height) of an X window, or None."""
        result = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                env=self.session.env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, timeout=30)
        values = dict(line.split("=", 1) for line in result.stdout.decode().split()
                      if "=" in line)
        try:
            return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
        except (KeyError, ValueError):
            return None

    def window_under_pointer(self):
        result = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.session.env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=30)
        for line in result.stdout.decode().split():
            if line.startswith("WINDOW="):
                return line[len("WINDOW="):]
        return None

    def click(self, window, point):
        """Clicks at a screen point inside the X window. Without a window manager X keeps its
        own stacking order, and an activated window can end up above a topmost one; the
        window is raised and focused first, and the click is made only once the pointer is
        over it. Returns whether the click was made."""
        x, y = (str(value) for value in point)

        def pointer_on_window():
            self.session.xdotool("windowraise", window)
            self.session.xdotool("windowfocus", "--sync", window)
            self.session.xdotool("mousemove", x, y)
            return self.window_under_pointer() == window

        if not wait_until(pointer_on_window, 3, interval=0.2):
            return False
        self.session.xdotool("click", "1")
        return True
