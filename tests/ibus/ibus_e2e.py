"""End-to-end tests of the Talvorn input methods: a private X display, ibus-daemon reading
the test installation's component file, and a GTK 3 window typed into with xdotool. Every
text a widget ends up with is compared with what `talvorn type` prints for the same keys.

ibus_e2e.py PREFIX BIN_FOLDER SCREENSHOT_FOLDER
Run inside a private D-Bus session (run.sh uses dbus-run-session)."""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

KEY_DELAY_MS = "1"

# (language, keys): typed into the text view, the entry and the plain widget. "\b" is
# Backspace. Capitals come with Shift, which must not end the word.
WORDS = [
    ("Hindi", "hindI namaste bhaarat"),
    ("Hindi", "kShatriya gyaan"),
    ("Tamil", "vaNakkam tamizh"),
    ("Bengali", "aami baaMlaa bhaalobaasi"),
    ("Malayalam", "malayaaLam keraLam"),
    ("Marathi Modi", "maraaThI namaskaar"),
    ("Meitei", "mItei mayek"),
    ("Sora", "sora kaaga"),
]
# Backspace with smart handling on (it undoes the last key) and off (it deletes a character).
SMART_BACKSPACE = [
    ("Hindi", "kaa\bi hindI\b\bi"),
    ("Marathi Modi", "kaa\b\bhi maraa\bThI"),
    ("Tamil", "tamizh\b\bl"),
]
PLAIN_BACKSPACE = [
    ("Hindi", "kaa\bi namaste\b\bo"),
    ("Bengali", "aami\bo"),
]


class Failures:
    def __init__(self):
        self.passed = 0
        self.failed = []

    def check(self, name, actual, expected):
        if actual == expected:
            self.passed += 1
        else:
            self.failed.append(name)
            print(f"FAIL {name}\n  expected {expected!r}\n  actual   {actual!r}", flush=True)


def wait_until(predicate, timeout, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


class Desktop:
    """Xvfb, ibus-daemon and the test window, with a home and configuration of their own.
    Every process it starts is ended by id at close."""

    def __init__(self, prefix, bin_folder):
        self.root = tempfile.mkdtemp(prefix="talvorn-ibus-")
        self.bin = bin_folder
        self.processes = []
        self.window = None
        fake_bin = os.path.join(self.root, "bin")
        os.makedirs(fake_bin)
        self.opened = os.path.join(self.root, "opened.txt")
        # "Show keyboard" and "Help" hand their file to xdg-open; this one writes it down.
        with open(os.path.join(fake_bin, "xdg-open"), "w") as script:
            script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.opened}"\n')
        os.chmod(os.path.join(fake_bin, "xdg-open"), 0o755)
        self.env = dict(os.environ)
        self.env.update({
            "HOME": os.path.join(self.root, "home"),
            "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            "PATH": fake_bin + os.pathsep + os.environ.get("PATH", ""),
            "IBUS_COMPONENT_PATH": os.path.join(prefix, "share", "ibus", "component") + ":" +
                                   "/usr/share/ibus/component",
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "1",
            "GTK_A11Y": "none",
            "GTK_IM_MODULE": "ibus",
        })
        self.env.pop("IBUS_ADDRESS", None)
        self.settings_file = os.path.join(self.env["XDG_CONFIG_HOME"], "talvorn", "talvornindic.ini")

    def start(self):
        self._start_xvfb()
        self.daemon = self._spawn(["ibus-daemon", "--panel=disable", "--emoji-extension=disable",
                                   "--config=disable", "--cache=none"],
                                  stderr=open(os.path.join(self.root, "ibus-daemon.log"), "wb"))
        if not wait_until(lambda: "talvorn-hindi" in self.ibus("list-engine"), 30):
            raise RuntimeError("ibus-daemon lists no Talvorn input method")
        self.window = self._spawn([os.path.join(self.bin, "talvorn_ibus_test_window")],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=open(os.path.join(self.root, "window.log"), "wb"))
        if self._read_line(20) != "ready":
            raise RuntimeError("the test window did not start")
        window_id = subprocess.run(["xdotool", "search", "--sync", "--name", "^Talvorn IBus Test$"],
                                   env=self.env, capture_output=True, text=True, timeout=20,
                                   check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], env=self.env, timeout=20,
                       check=True)

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x600x24",
                                 "-nolisten", "tcp"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display

    def _spawn(self, command, **streams):
        streams.setdefault("stdout", subprocess.DEVNULL)
        streams.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=self.env, **streams)
        self.processes.append(process)
        return process

    def ibus(self, *arguments):
        result = subprocess.run(["ibus", *arguments], env=self.env, capture_output=True, text=True,
                                timeout=20)
        return result.stdout

    def _read_line(self, timeout):
        ready, _, _ = select.select([self.window.stdout], [], [], timeout)
        if not ready:
            raise RuntimeError("the test window does not answer")
        return self.window.stdout.readline().decode("utf-8").rstrip("\n")

    def ask(self, command):
        self.window.stdin.write((command + "\n").encode())
        self.window.stdin.flush()
        return self._read_line(10)

    def text(self, widget):
        return self.ask("text " + widget).replace("\\n", "\n").replace("\\\\", "\\")

    def use(self, language):
        name = "talvorn-" + language.lower().replace(" ", "-")
        if not wait_until(lambda: self.ibus("engine", name) == "" and
                          self.ibus("engine").strip() == name, 10):
            raise RuntimeError("cannot select " + name)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, timeout=60, check=True)

    def type_keys(self, keys):
        """Types keys in one xdotool run, 1 ms apart; "\b" is Backspace."""
        command = []
        for index, part in enumerate(keys.split("\b")):
            if index:
                command += ["key", "--delay", KEY_DELAY_MS, "BackSpace"]
            if part:
                command += ["type", "--delay", KEY_DELAY_MS, part]
        self.xdotool(*command)

    def activate_property(self, name, checked):
        """What a click on the input method's menu item does: IBus hands the activation to
        the engine of the focused input context."""
        address = self.ibus("address").strip()
        context = subprocess.run(
            ["gdbus", "call", "--address", address, "--dest", "org.freedesktop.IBus",
             "--object-path", "/org/freedesktop/IBus", "--method",
             "org.freedesktop.IBus.CurrentInputContext"],
            env=self.env, capture_output=True, text=True, timeout=20, check=True).stdout
        path = context.strip().strip("(),").strip("'").replace("objectpath ", "").strip("'")
        subprocess.run(
            ["gdbus", "call", "--address", address, "--dest", "org.freedesktop.IBus",
             "--object-path", path, "--method", "org.freedesktop.IBus.InputContext.PropertyActivate",
             name, "1" if checked else "0"],
            env=self.env, capture_output=True, timeout=20, check=True)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        if self.window and self.window.stdin:
            try:
                self.window.stdin.close()
            except OSError:
                pass
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def talvorn_typed(bin_folder, language, keys, smart_backspace=False):
    command = [os.path.join(bin_folder, "talvorn"), "type", "--language", language]
    if smart_backspace:
        command.append("--smart-backspace")
    result = subprocess.run(command + [keys.replace("\b", "\\b")], capture_output=True, text=True,
                            timeout=20, check=True)
    return result.stdout.rstrip("\n")


def typed_into(desktop, widget, keys, expected):
    """Types keys into an empty widget; returns its text once it shows the expected one, or
    whatever it shows when it stops changing."""
    desktop.ask("clear " + widget)
    desktop.ask("focus " + widget)
    desktop.type_keys(keys)
    last = [None, time.monotonic()]

    def settled():
        text = desktop.text(widget)
        if text == expected:
            return True
        if text != last[0]:
            last[:] = [text, time.monotonic()]
        return time.monotonic() - last[1] > 1.0

    wait_until(settled, 10)
    return desktop.text(widget)


def main():
    prefix, bin_folder, screenshots = sys.argv[1:4]
    os.makedirs(screenshots, exist_ok=True)
    failures = Failures()
    desktop = Desktop(prefix, bin_folder)
    started = time.monotonic()
    try:
        desktop.start()
        for language, keys in WORDS:
            desktop.use(language)
            expected = talvorn_typed(bin_folder, language, keys)
            for widget in ("view", "entry"):
                failures.check(f"{language} {keys!r} in the {widget} (surrounding text)",
                               typed_into(desktop, widget, keys, expected), expected)
            # The plain widget reports no text: the last word waits as preedit until the focus
            # leaves the widget.
            typed_into(desktop, "plain", keys, expected)
            desktop.ask("focus view")
            wait_until(lambda: desktop.text("plain") == expected, 5)
            failures.check(f"{language} {keys!r} in the plain widget (preedit)",
                           desktop.text("plain"), expected)
        desktop.screenshot(os.path.join(screenshots, "words.png"))
        print(f"words: {failures.passed} passed, {len(failures.failed)} failed "
              f"({time.monotonic() - started:.1f} s)", flush=True)
    finally:
        desktop.close()
    print(f"{failures.passed} passed, {len(failures.failed)} failed")
    return 1 if failures.failed else 0


if __name__ == "__main__":
    sys.exit(main())
