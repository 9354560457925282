"""What the end-to-end tests of the IBus and fcitx5 input methods share: the words typed and
compared with `talvorn type`, the checks' bookkeeping, and a private X display with the test
windows (tests/ibus/test_window.cpp, tests/linux/qt_test_window.py) driven by xdotool.
Starting the input method's daemon and selecting a language stay with each front end."""

import os
import select
import shutil
import subprocess
import tempfile
import time

QT_WINDOW = os.path.join(os.path.dirname(os.path.abspath(__file__)), "qt_test_window.py")
KEY_DELAY_MS = "1"
KEY_NAMES = {" ": "space", "\b": "BackSpace", "\n": "Return", "-": "minus", ".": "period",
             ",": "comma", "|": "bar", "~": "asciitilde", "^": "asciicircum", "'": "apostrophe"}

# (language, keys): typed into every widget, each case ending in a space, which ends the
# word. "\b" is Backspace. Capitals come with Shift, which must not end the word.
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
# What the settings menu's first change (smart Backspace on) leaves in the settings file.
SETTINGS_WITH_SMART_BACKSPACE = (
    "SelectedLanguages=Assamese,Bengali,Bodo,Dogri,Gujarati,Hindi,Kannada,Kashmiri,"
    "Konkani,Maithili,Malayalam,Manipuri,Marathi,Marathi Modi,Meitei,Nepali,Odia,"
    "Punjabi,Sanskrit,Santali,Sindhi,Sora,Tamil,Telugu\r\nDigitInEnglish=0\r\n"
    "OutputFullLetter=0\r\nBackspaceEnabled=1\r\nHindiTypingRule=Anusvar\r\n"
    "KannadaTypingRule=Anusvar\r\nKashmiriTypingRule=Anusvar\r\n"
    "OutputNormalized=0\r\n")


class Failures:
    """Counts the checks. A check whose name starts with a key of `known` fails for the
    reason given there: it runs and is reported, but does not fail the stage."""

    def __init__(self, known=None):
        self.known_reasons = known or {}
        self.passed = 0
        self.failed = []
        self.known = []

    def check(self, name, actual, expected):
        reason = next((why for start, why in self.known_reasons.items()
                       if name.startswith(start)), None)
        if actual == expected:
            self.passed += 1
            if reason:
                print(f"now passes, no longer a known failure: {name}", flush=True)
        elif reason:
            self.known.append(name)
            print(f"known failure: {name}\n  ({reason})\n  expected {expected!r}\n"
                  f"  actual   {actual!r}", flush=True)
        else:
            self.failed.append(name)
            print(f"FAIL {name}\n  expected {expected!r}\n  actual   {actual!r}", flush=True)

    def count(self):
        return self.passed + len(self.failed)


def wait_until(predicate, timeout, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def run_stage(desktop, failures, name, run, *arguments):
    """Runs one stage's checks and says how many there were and how long they took."""
    before = failures.count()
    started = time.monotonic()
    run(desktop, failures, *arguments)
    print(f"{name}: {failures.count() - before} checks ({time.monotonic() - started:.1f} s)",
          flush=True)


class Desktop:
    """Xvfb and the test windows, with a home and configuration of their own; a front end
    adds its daemon and the way it selects a language. Every process it starts is ended by
    id at close, and the session's folder is kept when `keep_variable` is set."""

    # A pause between moving the focus and typing, for a front end that needs it.
    focus_pause = 0

    def __init__(self, bin_folder, root_prefix, keep_variable):
        self.root = tempfile.mkdtemp(prefix=root_prefix)
        self.bin = bin_folder
        self.keep_variable = keep_variable
        self.processes = []
        self.window = None
        self.opened = os.path.join(self.root, "opened.txt")
        fake_bin = self._fake_xdg_open()
        self.env = dict(os.environ)
        self.env.update({
            "HOME": os.path.join(self.root, "home"),
            "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            "PATH": fake_bin + os.pathsep + os.environ.get("PATH", ""),
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "1",
            "GTK_A11Y": "none",
        })
        self.env.pop("IBUS_ADDRESS", None)
        self.settings_file = os.path.join(self.env["XDG_CONFIG_HOME"], "talvorn",
                                          "talvornindic.ini")

    def _fake_xdg_open(self):
        """"Show keyboard" and "Help" hand their file to xdg-open; this one writes it down.
        Returns the folder to put first on PATH."""
        fake_bin = os.path.join(self.root, "bin")
        os.makedirs(fake_bin)
        with open(os.path.join(fake_bin, "xdg-open"), "w") as script:
            script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.opened}"\n')
        os.chmod(os.path.join(fake_bin, "xdg-open"), 0o755)
        return fake_bin

    def start_xvfb(self):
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

    def spawn(self, command, **streams):
        streams.setdefault("stdout", subprocess.DEVNULL)
        streams.setdefault("stderr", subprocess.DEVNULL)
        # Unbuffered, so that select() sees every line that has not been read.
        process = subprocess.Popen(command, env=self.env, bufsize=0, **streams)
        self.processes.append(process)
        return process

    def spawn_helper(self, command, log_name):
        """Starts a program that answers on standard output (the test panel) and waits for
        its "ready"."""
        process = self.spawn(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=open(os.path.join(self.root, log_name), "wb"))
        if self.read_line(process, 20) != "ready":
            raise RuntimeError(f"{command[-1]} did not start")
        return process

    def launch_window(self, title, command, environment, ready_timeout):
        """Starts a test window; returns its process, with its X window id as .x_id."""
        env = dict(self.env)
        env.update(environment)
        window = subprocess.Popen(command + [title], env=env, bufsize=0, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE,
                                  stderr=open(os.path.join(self.root, title + ".log"), "wb"))
        self.processes.append(window)
        if self.read_line(window, ready_timeout) != "ready":
            raise RuntimeError(f"the window {title} did not start")
        window.x_id = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{title}$"],
                                     env=self.env, capture_output=True, text=True, timeout=20,
                                     check=True).stdout.split()[0]
        window.title = title
        return window

    def focus_window(self, window):
        self.window = window
        subprocess.run(["xdotool", "windowfocus", "--sync", window.x_id], env=self.env,
                       timeout=20, check=True)

    @staticmethod
    def read_line(process, timeout):
        ready, _, _ = select.select([process.stdout], [], [], timeout)
        if not ready:
            raise RuntimeError(f"{process.args[0]} does not answer")
        return process.stdout.readline().decode("utf-8").rstrip("\n")

    def ask_process(self, process, command):
        process.stdin.write((command + "\n").encode())
        process.stdin.flush()
        return self.read_line(process, 10)

    def ask(self, command):
        return self.ask_process(self.window, command)

    def read_rows(self, process):
        """The tab-separated rows a helper prints after "properties", up to "end"."""
        process.stdin.write(b"properties\n")
        process.stdin.flush()
        rows = []
        while (line := self.read_line(process, 10)) != "end":
            rows.append(line.split("\t"))
        return rows

    def text(self, widget):
        return self.ask("text " + widget).replace("\\n", "\n").replace("\\\\", "\\")

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, timeout=60, check=True)

    def key_delay_ms(self):
        return KEY_DELAY_MS

    def type_keys(self, keys):
        """Presses the keys in one xdotool run, key_delay_ms() apart; "\b" is Backspace."""
        self.xdotool("key", "--delay", self.key_delay_ms(),
                     *[KEY_NAMES.get(key, key) for key in keys])

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def opened_files(self):
        """What the fake xdg-open was handed, in order."""
        if not os.path.exists(self.opened):
            return []
        with open(self.opened) as record:
            return record.read().split()

    def settings_text(self):
        if not os.path.exists(self.settings_file):
            return ""
        with open(self.settings_file, encoding="latin-1", newline="") as file:
            return file.read()

    def close(self):
        for process in self.processes:
            if process.stdin:
                try:
                    process.stdin.close()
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
        if os.environ.get(self.keep_variable):
            print("kept", self.root)
        else:
            shutil.rmtree(self.root, ignore_errors=True)


def talvorn_typed(bin_folder, language, keys, *options):
    command = [os.path.join(bin_folder, "talvorn"), "type", "--language", language, *options]
    escaped = keys.replace("\\", "\\\\").replace("\b", "\\b")
    result = subprocess.run(command + [escaped], capture_output=True, text=True, timeout=20,
                            check=True)
    return result.stdout.rstrip("\n")


def typed_into(desktop, widget, keys, expected):
    """Types keys into an empty widget; returns its text once it shows the expected one, or
    whatever it shows when it stops changing."""
    desktop.ask("clear " + widget)
    return keys_into(desktop, widget, keys, expected)


def keys_into(desktop, widget, keys, expected):
    """The same, typed after what the widget holds."""
    desktop.ask("focus " + widget)
    if desktop.focus_pause:
        time.sleep(desktop.focus_pause)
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


def menu_where(read_menu, condition):
    """The menu once the panel has one whose keys meet the condition (the panel is sent an
    empty one while the focus moves), or the last one it had."""
    last = []

    def met():
        last[:] = read_menu()
        return condition([row[0] for row in last])

    wait_until(met, 5)
    return last


def word_in_the_preedit(desktop, language, keys):
    """Types keys into the empty plain widget and waits until they show as its preedit;
    returns the word they make."""
    desktop.use(language)
    word = talvorn_typed(desktop.bin, language, keys)
    desktop.ask("clear plain")
    desktop.ask("focus plain")
    desktop.type_keys(keys)
    wait_until(lambda: desktop.ask("preedit plain") == word, 5)
    return word


def word_waits_in_the_preedit(desktop, failures, prefix=""):
    """The plain widget shows the word being typed as preedit until the focus leaves it;
    returns the word."""
    expected = word_in_the_preedit(desktop, "Marathi Modi", "maraaThI")
    failures.check(f"{prefix}the word waits in the preedit",
                   (desktop.text("plain"), desktop.ask("preedit plain")), ("", expected))
    desktop.ask("focus view")
    wait_until(lambda: desktop.text("plain") == expected, 5)
    failures.check(f"{prefix}focus out commits the preedit once", desktop.text("plain"), expected)
    return expected


def click_inside_a_word(desktop, failures, prefix=""):
    """A click moves the caret into the word: what follows is a word of its own."""
    desktop.use("Hindi")
    word = talvorn_typed(desktop.bin, "Hindi", "kamal")
    typed_into(desktop, "view", "kamal", word)
    x, y = desktop.ask("where view 1").split()
    desktop.xdotool("mousemove", x, y, "click", "1")
    expected = word[:1] + talvorn_typed(desktop.bin, "Hindi", "ha") + word[1:]
    desktop.type_keys("ha")
    wait_until(lambda: desktop.text("view") == expected, 5)
    failures.check(f"{prefix}a click inside a word", desktop.text("view"), expected)


def settings_from_the_menu(desktop, failures, in_every_widget, smart_backspace_on,
                           panchamakshar_on):
    """The menu writes the settings file, and the keyboard follows it at once: the two
    callables click smart Backspace on and Hindi's Panchamakshar rule, the way the front
    end's panel does."""
    desktop.use("Hindi")
    desktop.ask("focus view")
    smart_backspace_on()
    wait_until(lambda: "BackspaceEnabled=1" in desktop.settings_text(), 5)
    failures.check("the menu writes the settings file", desktop.settings_text(),
                   SETTINGS_WITH_SMART_BACKSPACE)
    for language, keys in SMART_BACKSPACE:
        in_every_widget(desktop, failures, language, keys, "smart Backspace", "--smart-backspace")
    desktop.use("Hindi")
    desktop.ask("focus view")
    panchamakshar_on()
    expected = talvorn_typed(desktop.bin, "Hindi", "hindI", "--smart-backspace", "--typing-rule",
                             "Panchamakshar")
    failures.check("the menu's typing rule", typed_into(desktop, "view", "hindI", expected),
                   expected)


def tamil_files(prefix):
    """Tamil's keyboard picture and help page in the test installation, and what Show
    keyboard and Help hand to xdg-open: the page opens at the language's own section."""
    folder = os.path.join(prefix, "share", "talvorn")
    wanted = [os.path.join(folder, "img", "talvornindic-tamil.gif"),
              os.path.join(folder, "help", "talvornindic-tamil.html")]
    return wanted, [wanted[0], "file://" + wanted[1] + "#tamil"]


def password_field(desktop, failures, prefix=""):
    desktop.use("Hindi")
    desktop.ask("password entry")
    failures.check(f"{prefix}a password field gets the keys unchanged",
                   typed_into(desktop, "entry", "hindI", "hindI"), "hindI")
