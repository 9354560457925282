"""End-to-end tests of the Talvorn input methods in fcitx5: a private X display, fcitx5
with a test configuration (no panel, no display addons: the GTK and Qt modules reach it
over D-Bus) reading the test installation's addon, and test windows typed into with
xdotool. Every text a widget ends up with is compared with what `talvorn type` prints for
the same keys.

fcitx5_e2e.py PREFIX BIN_FOLDER SCREENSHOT_FOLDER
Run inside a private D-Bus session (run.sh uses dbus-run-session). With TALVORN_FCITX5_KEEP
set, the session's folder (logs, settings file) is kept and named at the end."""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
QT_WINDOW = os.path.join(HERE, "..", "linux", "qt_test_window.py")
KEY_DELAY_MS = "1"
# At 1 ms between keys, about one run in five the Qt window applies a deletion after the
# next commit instead of before it (fcitx5-qt answers keys asynchronously); at 5 ms it keeps
# up. People type a key in 50 ms at the fastest.
QT_KEY_DELAY_MS = "5"
KEY_NAMES = {" ": "space", "\b": "BackSpace", "-": "minus", ".": "period", ",": "comma",
             "|": "bar", "~": "asciitilde", "^": "asciicircum", "'": "apostrophe"}

# The same words as the IBus stage: (language, keys), typed into every widget, each case
# ending in a space, which ends the word. "\b" is Backspace. Capitals come with Shift,
# which must not end the word.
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
LANGUAGES = sorted({language for language, _ in WORDS + SMART_BACKSPACE + PLAIN_BACKSPACE})

# Everything but the keyboard, the D-Bus interfaces the GTK and Qt modules use, and the
# panel protocol the test panel speaks.
DISABLED_ADDONS = ["classicui", "notificationitem", "xcb", "xim", "wayland", "waylandim",
                   "ibusfrontend", "fcitx4frontend", "clipboard", "emoji", "quickphrase", "spell",
                   "unicode", "imselector", "notifications"]


def engine_name(language):
    return "talvorn-" + language.lower().replace(" ", "-")


def fcitx5_profile():
    """One group with the US layout first (fcitx5's inactive state) and each language."""
    names = ["keyboard-us"] + [engine_name(language) for language in LANGUAGES]
    lines = ["[Groups/0]", "Name=Default", "Default Layout=us", f"DefaultIM={names[1]}", ""]
    for index, name in enumerate(names):
        lines += [f"[Groups/0/Items/{index}]", f"Name={name}", "Layout=", ""]
    lines += ["[GroupOrder]", "0=Default", ""]
    return "\n".join(lines)


FCITX5_CONFIG = """[Behavior]
ShareInputState=All
ActiveByDefault=True
ShowInputMethodInformation=False
"""


# Checks that fail for a known reason, by the start of their name: they run and are
# reported, but do not fail the stage.
KNOWN_FAILURES = {}


class Failures:
    def __init__(self):
        self.passed = 0
        self.failed = []
        self.known = []

    def check(self, name, actual, expected):
        reason = next((why for start, why in KNOWN_FAILURES.items() if name.startswith(start)),
                      None)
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


def wait_until(predicate, timeout, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


class Desktop:
    """Xvfb, fcitx5 and the test windows, with a home and configuration of their own.
    Every process it starts is ended by id at close."""

    def __init__(self, prefix, bin_folder):
        self.root = tempfile.mkdtemp(prefix="talvorn-fcitx5-")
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
        config = os.path.join(self.root, "config")
        os.makedirs(os.path.join(config, "fcitx5"))
        with open(os.path.join(config, "fcitx5", "profile"), "w") as profile:
            profile.write(fcitx5_profile())
        with open(os.path.join(config, "fcitx5", "config"), "w") as settings:
            settings.write(FCITX5_CONFIG)
        self.env = dict(os.environ)
        self.env.update({
            "HOME": os.path.join(self.root, "home"),
            "XDG_CONFIG_HOME": config,
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            # The test prefix's addon and input method files, beside fcitx5's own.
            "XDG_DATA_DIRS": os.path.join(prefix, "share") + ":/usr/share",
            "PATH": fake_bin + os.pathsep + os.environ.get("PATH", ""),
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "1",
            "GTK_A11Y": "none",
            "GTK_IM_MODULE": "fcitx",
            "QT_IM_MODULE": "fcitx",
            "QT_QPA_PLATFORM": "xcb",
        })
        for name in ("XMODIFIERS", "IBUS_ADDRESS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.settings_file = os.path.join(config, "talvorn", "talvornindic.ini")

    def start(self):
        self._start_xvfb()
        self.daemon = self._spawn(["fcitx5", "--disable", ",".join(DISABLED_ADDONS)],
                                  stderr=open(os.path.join(self.root, "fcitx5.log"), "wb"))
        # Anything that asks for fcitx5 before it owns its name would have the bus start
        # another, with the user's configuration.
        if not wait_until(self.fcitx5_owns_its_name, 30):
            raise RuntimeError("fcitx5 does not answer on the session bus")
        self.panel = self._spawn(["/usr/bin/python3", "-B", os.path.join(HERE, "test_panel.py")],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=open(os.path.join(self.root, "panel.log"), "wb"))
        if self._read_line(self.panel, 20) != "ready":
            raise RuntimeError("the test panel did not start")

    def fcitx5_owns_its_name(self):
        answer = subprocess.run(["dbus-send", "--session", "--print-reply",
                                 "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus.NameHasOwner", "string:org.fcitx.Fcitx5"],
                                env=self.env, capture_output=True, text=True, timeout=20)
        return "boolean true" in answer.stdout

    def open_window(self, title, command, program, key_delay_ms=KEY_DELAY_MS, **environment):
        """Starts a test window; returns its process, with its X window id as .x_id.
        `program` is the name fcitx5 knows it by."""
        env = dict(self.env)
        env.update(environment)
        window = subprocess.Popen(command + [title], env=env, bufsize=0, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE,
                                  stderr=open(os.path.join(self.root, title + ".log"), "wb"))
        self.processes.append(window)
        if self._read_line(window, 30) != "ready":
            raise RuntimeError(f"the window {title} did not start")
        window.x_id = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{title}$"],
                                     env=self.env, capture_output=True, text=True, timeout=20,
                                     check=True).stdout.split()[0]
        window.title = title
        window.program = program
        window.key_delay_ms = key_delay_ms
        return window

    def switch_to(self, window, widgets, contexts):
        """Focuses the window and waits until fcitx5 has its input contexts (GTK makes one
        for each widget, Qt one for the window) and one of them has the focus: until then
        keys reach the widgets untranslated."""
        self.window = window
        self.widgets = widgets
        subprocess.run(["xdotool", "windowfocus", "--sync", window.x_id], env=self.env,
                       timeout=20, check=True)
        self.ask("focus " + widgets[0][0])

        def ready():
            found = [line for line in self.debug_info().splitlines()
                     if "frontend:dbus" in line and f"program:{window.program}" in line]
            return len(found) >= contexts and any("focus:1" in line for line in found)

        if not wait_until(ready, 20):
            raise RuntimeError(f"fcitx5 has no input context for the window {window.title}:\n"
                               + self.debug_info())

    def debug_info(self):
        """fcitx5's list of input contexts: one line each, with the program and focus."""
        return subprocess.run(["dbus-send", "--session", "--print-reply",
                               "--dest=org.fcitx.Fcitx5", "/controller",
                               "org.fcitx.Fcitx.Controller1.DebugInfo"], env=self.env,
                              capture_output=True, text=True, timeout=20).stdout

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
        # Unbuffered, so that select() sees every line that has not been read.
        process = subprocess.Popen(command, env=self.env, bufsize=0, **streams)
        self.processes.append(process)
        return process

    def remote(self, *arguments):
        return subprocess.run(["fcitx5-remote", *arguments], env=self.env, capture_output=True,
                              text=True, timeout=20)

    @staticmethod
    def _read_line(process, timeout):
        ready, _, _ = select.select([process.stdout], [], [], timeout)
        if not ready:
            raise RuntimeError(f"{process.args[0]} does not answer")
        return process.stdout.readline().decode("utf-8").rstrip("\n")

    def _ask(self, process, command):
        process.stdin.write((command + "\n").encode())
        process.stdin.flush()
        return self._read_line(process, 10)

    def ask(self, command):
        return self._ask(self.window, command)

    def menu(self):
        """The input method's menu as the panel has it: (key, label, hints) rows, a
        submenu's items with two spaces before the key."""
        self.panel.stdin.write(b"properties\n")
        self.panel.stdin.flush()
        rows = []
        while (line := self._read_line(self.panel, 10)) != "end":
            key, label, hints = line.split("\t")
            rows.append((key, label, hints))
        return rows

    def choose(self, key):
        """What a click on the menu item does."""
        self._ask(self.panel, "trigger talvorn-" + key)

    def text(self, widget):
        return self.ask("text " + widget).replace("\\n", "\n").replace("\\\\", "\\")

    def use(self, language):
        """Selects the language's input method for the view's input context (every
        context shares it in the test configuration; fcitx5 keeps password fields out)."""
        name = engine_name(language)
        self.ask("focus view")
        if not wait_until(lambda: self.remote("-s", name).returncode == 0 and
                          self.remote("-n").stdout.strip() == name, 10):
            raise RuntimeError("cannot select " + name)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, timeout=60, check=True)

    def type_keys(self, keys):
        """Presses the keys in one xdotool run, the window's delay apart; "\b" is
        Backspace."""
        self.xdotool("key", "--delay", self.window.key_delay_ms,
                     *[KEY_NAMES.get(key, key) for key in keys])

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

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
        if os.environ.get("TALVORN_FCITX5_KEEP"):
            print("kept", self.root)
        else:
            shutil.rmtree(self.root, ignore_errors=True)


def talvorn_typed(bin_folder, language, keys, *options):
    command = [os.path.join(bin_folder, "talvorn"), "type", "--language", language, *options]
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


# The widgets of each test window and the path their words take.
WIDGETS = (("view", "surrounding text"), ("entry", "surrounding text"), ("plain", "preedit"))


def in_every_widget(desktop, failures, language, keys, what, *options):
    desktop.use(language)
    keys += " "
    expected = talvorn_typed(desktop.bin, language, keys, *options)
    for widget, path in desktop.widgets:
        failures.check(f"{what}: {language} {keys!r} in the {desktop.window.title} {widget} "
                       f"({path})", typed_into(desktop, widget, keys, expected), expected)


def words(desktop, failures):
    for language, keys in WORDS:
        in_every_widget(desktop, failures, language, keys, "words")


def plain_backspace(desktop, failures):
    for language, keys in PLAIN_BACKSPACE:
        in_every_widget(desktop, failures, language, keys, "plain Backspace")


def letters_as_typed(desktop, failures):
    """Where the widget reports its text, every key's letters are in it at once (in the
    preedit path it would have none until the word ends)."""
    desktop.use("Hindi")
    for widget in ("view", "entry"):
        expected = talvorn_typed(desktop.bin, "Hindi", "namaste")
        failures.check(f"{desktop.kind}: the {widget} has the letters as they are typed",
                       typed_into(desktop, widget, "namaste", expected), expected)


def preedit_committed_on_focus_out(desktop, failures):
    """The plain widget shows the word being typed as preedit until the focus leaves it."""
    desktop.use("Marathi Modi")
    expected = talvorn_typed(desktop.bin, "Marathi Modi", "maraaThI")
    desktop.ask("clear plain")
    desktop.ask("focus plain")
    desktop.type_keys("maraaThI")
    wait_until(lambda: desktop.ask("preedit plain") == expected, 5)
    failures.check(f"{desktop.kind}: the word waits in the preedit",
                   (desktop.text("plain"), desktop.ask("preedit plain")), ("", expected))
    desktop.ask("focus view")
    wait_until(lambda: desktop.text("plain") == expected, 5)
    failures.check(f"{desktop.kind}: focus out commits the preedit once", desktop.text("plain"), expected)


def switch_in_a_word(desktop, failures):
    """Switching to another language commits the word waiting in the preedit."""
    desktop.use("Hindi")
    word = talvorn_typed(desktop.bin, "Hindi", "hindI")
    desktop.ask("clear plain")
    desktop.ask("focus plain")
    desktop.type_keys("hindI")
    wait_until(lambda: desktop.ask("preedit plain") == word, 5)
    desktop.remote("-s", engine_name("Tamil"))
    wait_until(lambda: desktop.text("plain") == word, 5)
    failures.check(f"{desktop.kind}: a switch of language commits the preedit",
                   (desktop.text("plain"), desktop.ask("preedit plain")), (word, ""))


def click_inside_a_word(desktop, failures):
    """A click moves the caret into the word: what follows is a word of its own."""
    desktop.use("Hindi")
    word = talvorn_typed(desktop.bin, "Hindi", "kamal")
    typed_into(desktop, "view", "kamal", word)
    x, y = desktop.ask("where view 1").split()
    desktop.xdotool("mousemove", x, y, "click", "1")
    expected = word[:1] + talvorn_typed(desktop.bin, "Hindi", "ha") + word[1:]
    desktop.type_keys("ha")
    wait_until(lambda: desktop.text("view") == expected, 5)
    failures.check(f"{desktop.kind}: a click inside a word", desktop.text("view"), expected)


def menu_where(desktop, condition):
    """The menu once the panel has one that meets the condition, or the last one it had."""
    last = []

    def met():
        last[:] = desktop.menu()
        return condition([row[0] for row in last])

    wait_until(met, 5)
    return last


def the_menu(desktop, failures):
    """The panel receives the options, the typing rule for Hindi only, and a submenu opens
    with the rule's two values."""
    desktop.use("Hindi")
    desktop.ask("focus entry")
    desktop.ask("focus view")
    menu_where(desktop, lambda keys: "talvorn-HindiTypingRule" in keys)
    desktop.choose("HindiTypingRule")
    rows = menu_where(desktop, lambda keys: "  talvorn-HindiTypingRule.Anusvar" in keys)
    failures.check("the Hindi menu", rows[1:], [
        ("talvorn-DigitInEnglish", "Output digits in English only", ""),
        ("talvorn-OutputFullLetter", "Output full letters for Kannada, Malayalam, Sanskrit, "
                                     "Santali, Sora, Tamil, and Telugu", ""),
        ("talvorn-BackspaceEnabled", "Smart handling of Backspace key", ""),
        ("talvorn-OutputNormalized", "Type normalised (NFC) text", ""),
        ("talvorn-HindiTypingRule", "Hindi Typing Rule", "menu"),
        ("  talvorn-HindiTypingRule.Anusvar", "Anusvar", ""),
        ("  talvorn-HindiTypingRule.Panchamakshar", "Panchamakshar", ""),
        ("talvorn-ShowKeyboard", "Show keyboard", ""),
        ("talvorn-Help", "Help", ""),
    ])
    failures.check("the input method's own entry", rows[0][:2], ("im", "Hindi (Talvorn)"))
    desktop.use("Tamil")
    desktop.ask("focus entry")
    desktop.ask("focus view")
    rows = menu_where(desktop, lambda keys: "talvorn-Help" in keys and
                      "talvorn-HindiTypingRule" not in keys)
    failures.check("the Tamil menu has no typing rule", [row[0] for row in rows[1:]],
                   ["talvorn-DigitInEnglish", "talvorn-OutputFullLetter",
                    "talvorn-BackspaceEnabled", "talvorn-OutputNormalized", "talvorn-ShowKeyboard",
                    "talvorn-Help"])


def settings_text(desktop):
    if not os.path.exists(desktop.settings_file):
        return ""
    with open(desktop.settings_file, encoding="latin-1", newline="") as file:
        return file.read()


def settings_menu(desktop, failures):
    """The menu writes the settings file, and the keyboard follows it at once; a second
    click unchecks what the first checked."""
    desktop.use("Hindi")
    desktop.ask("focus view")
    menu_where(desktop, lambda keys: "talvorn-BackspaceEnabled" in keys)
    desktop.choose("BackspaceEnabled")
    wait_until(lambda: "BackspaceEnabled=1" in settings_text(desktop), 5)
    failures.check("the menu writes the settings file", settings_text(desktop),
                   "SelectedLanguages=Assamese,Bengali,Bodo,Dogri,Gujarati,Hindi,Kannada,Kashmiri,"
                   "Konkani,Maithili,Malayalam,Manipuri,Marathi,Marathi Modi,Meitei,Nepali,Odia,"
                   "Punjabi,Sanskrit,Santali,Sindhi,Sora,Tamil,Telugu\r\nDigitInEnglish=0\r\n"
                   "OutputFullLetter=0\r\nBackspaceEnabled=1\r\nHindiTypingRule=Anusvar\r\n"
                   "KannadaTypingRule=Anusvar\r\nKashmiriTypingRule=Anusvar\r\n"
                   "OutputNormalized=0\r\n")
    for language, keys in SMART_BACKSPACE:
        in_every_widget(desktop, failures, language, keys, "smart Backspace", "--smart-backspace")
    desktop.use("Hindi")
    desktop.ask("focus view")
    menu_where(desktop, lambda keys: "talvorn-HindiTypingRule" in keys)
    desktop.choose("HindiTypingRule.Panchamakshar")
    wait_until(lambda: "HindiTypingRule=Panchamakshar" in settings_text(desktop), 5)
    expected = talvorn_typed(desktop.bin, "Hindi", "hindI", "--smart-backspace", "--typing-rule",
                             "Panchamakshar")
    failures.check("the menu's typing rule", typed_into(desktop, "view", "hindI", expected),
                   expected)
    desktop.choose("BackspaceEnabled")
    wait_until(lambda: "BackspaceEnabled=0" in settings_text(desktop), 5)
    failures.check("a second click turns smart Backspace off",
                   "BackspaceEnabled=0" in settings_text(desktop), True)


def pictures_and_help(desktop, failures, prefix):
    desktop.use("Tamil")
    desktop.ask("focus view")
    menu_where(desktop, lambda keys: "talvorn-Help" in keys and
               "talvorn-HindiTypingRule" not in keys)
    wanted = [os.path.join(prefix, "share", "talvorn", "img", "talvornindic-tamil.gif"),
              os.path.join(prefix, "share", "talvorn", "help", "talvornindic-tamil.html")]
    # The help page opens at the language's own section.
    handed = [wanted[0], "file://" + wanted[1] + "#tamil"]

    def opened():
        if not os.path.exists(desktop.opened):
            return []
        with open(desktop.opened) as record:
            return record.read().split()

    for count, key in enumerate(("ShowKeyboard", "Help"), 1):
        desktop.choose(key)
        wait_until(lambda: len(opened()) >= count, 5)
    failures.check("Show keyboard and Help hand their files to xdg-open", opened(), handed)
    failures.check("the picture and the help page are installed",
                   [os.path.isfile(path) for path in wanted], [True, True])


def password_field(desktop, failures):
    desktop.use("Hindi")
    desktop.ask("password entry")
    failures.check(f"{desktop.kind}: a password field gets the keys unchanged",
                   typed_into(desktop, "entry", "hindI", "hindI"), "hindI")


def main():
    prefix, bin_folder, screenshots = sys.argv[1:4]
    os.makedirs(screenshots, exist_ok=True)
    failures = Failures()
    desktop = Desktop(prefix, bin_folder)
    started = time.monotonic()

    def stage(name, run, *arguments):
        before = failures.passed + len(failures.failed)
        stage_started = time.monotonic()
        run(desktop, failures, *arguments)
        print(f"{name}: {failures.passed + len(failures.failed) - before} checks "
              f"({time.monotonic() - stage_started:.1f} s)", flush=True)

    def window_stages(kind):
        desktop.kind = kind
        stage(f"{kind}: words", words)
        stage(f"{kind}: letters as they are typed", letters_as_typed)
        desktop.screenshot(os.path.join(screenshots, f"{kind}-words.png"))
        stage(f"{kind}: Backspace without smart handling", plain_backspace)
        stage(f"{kind}: preedit until focus out", preedit_committed_on_focus_out)
        stage(f"{kind}: a click inside a word", click_inside_a_word)

    # The menu changes the settings, and the password fields stay so: both come last.
    try:
        desktop.start()
        gtk = desktop.open_window("Talvorn fcitx5 GTK Test",
                                  [os.path.join(bin_folder, "talvorn_ibus_test_window")],
                                  "talvorn_ibus_test_window")
        desktop.switch_to(gtk, WIDGETS, 3)
        window_stages("GTK")
        stage("GTK: a switch of language in a word", switch_in_a_word)
        qt = desktop.open_window("Talvorn fcitx5 Qt Test", ["/usr/bin/python3", "-B", QT_WINDOW],
                                 "python3", QT_KEY_DELAY_MS)
        desktop.switch_to(qt, WIDGETS, 1)
        window_stages("Qt")
        stage("Qt: password field", password_field)
        desktop.switch_to(gtk, WIDGETS, 3)
        desktop.kind = "GTK"
        stage("the menu", the_menu)
        stage("pictures and help", pictures_and_help, prefix)
        stage("the settings menu", settings_menu)
        stage("GTK: password field", password_field)
        desktop.screenshot(os.path.join(screenshots, "last.png"))
    finally:
        desktop.close()
    print(f"{failures.passed} passed, {len(failures.failed)} failed, "
          f"{len(failures.known)} known failures "
          f"({time.monotonic() - started:.1f} s)")
    return 1 if failures.failed else 0


if __name__ == "__main__":
    sys.exit(main())
