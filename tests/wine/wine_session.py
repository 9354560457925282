"""A private X server and Wine prefix for the end-to-end tests, and the helpers that drive
the test application (edit_app.exe) with xdotool and read its text back."""

import os
import shutil
import subprocess
import tempfile
import time

EDIT_WINDOW_NAME = "^Talvorn Edit Test$"


def wait_until(predicate, timeout, interval=0.1):
    """Polls predicate until it gives a true value or the time is up; returns its last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WineSession:
    """Owns a temporary folder with an Xvfb display and a fresh Wine prefix. Every process
    started through it is ended by id at close; wineserver -k ends what is left in the prefix."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="talvorn-wine-")
        self.processes = []
        self.xvfb = None
        self.env = dict(os.environ)
        self.env.update({
            "WINEPREFIX": os.path.join(self.root, "prefix"),
            "WINEDEBUG": "-all",
            # No Mono or Gecko installer dialogs while the prefix is created.
            "WINEDLLOVERRIDES": "mscoree,mshtml=",
        })

    def start(self):
        self._start_xvfb()
        subprocess.run(["wineboot", "-i"], env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=180, check=True)
        # Without a window manager nobody sends WM_TAKE_FOCUS; with this setting X focus
        # (xdotool windowfocus) activates the window, as a click would on a desktop.
        subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v",
                        "UseTakeFocus", "/t", "REG_SZ", "/d", "N", "/f"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60,
                       check=True)

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display

    def launch(self, exe, *args, debug=None, stderr_path=None, extra_env=None, wrapper=()):
        """Starts a Windows program, through the wrapper command when one is given; returns
        its Popen."""
        env = dict(self.env)
        env.update(extra_env or {})
        if debug:
            env["WINEDEBUG"] = debug
        stderr = open(stderr_path, "wb") if stderr_path else subprocess.DEVNULL
        process = subprocess.Popen([*wrapper, "wine", exe, *args], env=env, cwd=os.path.dirname(exe),
                                   stdout=subprocess.DEVNULL, stderr=stderr)
        if stderr_path:
            stderr.close()
        self.processes.append(process)
        return process

    def restart_server(self, wrapper):
        """Ends every program of the prefix and starts its wineserver again through the
        wrapper command. Wine opens files in the server, so the server's rights are what a
        program's file operations get."""
        for command in (["wineserver", "-k"], ["wineserver", "-w"], [*wrapper, "wineserver", "-p"]):
            subprocess.run(command, env=self.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=30)

    def run(self, exe, *args, timeout=30):
        """Runs a Windows console program to its end; returns (exit code, stdout text)."""
        result = subprocess.run(["wine", exe, *args], env=self.env, cwd=os.path.dirname(exe),
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                timeout=timeout)
        return result.returncode, result.stdout.decode("utf-8", "replace").replace("\r\n", "\n")

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, timeout=30)
        return result.stdout.decode().split()

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
                process.wait(timeout=10)
        subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=30)
        subprocess.run(["wineserver", "-w"], env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=30)
        if self.xvfb is not None and self.xvfb.poll() is None:
            self.xvfb.terminate()
            self.xvfb.wait(timeout=10)
        shutil.rmtree(self.root, ignore_errors=True)


class EditApp:
    """The test application: one EDIT control whose text it writes as UTF-16LE to a file."""

    def __init__(self, session, exe, name="edit_text", options=()):
        self.session = session
        self.exe = exe
        self.output = os.path.join(session.root, name + ".bin")
        self.process = session.launch(exe, *options, windows_path(self.output))
        found = wait_until(lambda: session.xdotool(
            "search", "--all", "--onlyvisible", "--pid", str(self.process.pid), "--name",
            EDIT_WINDOW_NAME), 30)
        if not found:
            raise RuntimeError("the test application's window did not appear")
        self.window = found[0]

    def units(self):
        """The control's text as a list of UTF-16 code units."""
        try:
            with open(self.output, "rb") as file:
                data = file.read()
        except FileNotFoundError:
            return []
        return [int.from_bytes(data[i:i + 2], "little") for i in range(0, len(data) - 1, 2)]

    def text(self):
        """The control's text; lone surrogates are shown as \\udXXX escapes."""
        return "".join(map(chr, self.units())).encode("utf-16", "surrogatepass").decode(
            "utf-16", "backslashreplace")

    def wait_for_text(self, expected, timeout=5):
        """Waits until the control holds the expected text; returns the text it holds."""
        wait_until(lambda: self.text() == expected, timeout)
        return self.text()

    def clear(self):
        open(self.output + ".clear", "wb").close()
        wait_until(lambda: not os.path.exists(self.output + ".clear") and not self.units(), 5)

    def focus(self):
        """Makes the window the active one. X focus moves away and back, so that Wine sees a
        focus change even when X focus already was on the window while another window (a new
        one, a message box) became active in Wine."""
        root = self.session.xdotool("search", "--maxdepth", "0", "--name", "")
        if root:
            self.session.xdotool("windowfocus", "--sync", root[0])
        self.session.xdotool("windowfocus", "--sync", self.window)

    def type(self, text):
        self.focus()
        self.session.xdotool("type", "--delay", "60", text)

    def keys(self, *names):
        self.focus()
        self.session.xdotool("key", "--delay", "60", *names)
