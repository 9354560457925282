"""End-to-end tests of the Talvorn input methods: a private X display, ibus-daemon reading
the test installation's component file, and a GTK 3 window and a Qt 5 window
(tests/linux/qt_test_window.py, through Qt's own IBus module) typed into with xdotool. Every
text a widget ends up with is compared with what `talvorn type` prints for the same keys.

ibus_e2e.py PREFIX BIN_FOLDER SCREENSHOT_FOLDER
Run inside a private D-Bus session (run.sh uses dbus-run-session). With TALVORN_IBUS_KEEP
set, the session's folder (logs, settings file) is kept and named at the end;
XIM_KEY_DELAY_MS sets the time between keys for the XIM client."""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

QT_WINDOW = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "linux",
                         "qt_test_window.py")
KEY_DELAY_MS = "1"
XIM_KEY_DELAY_MS = os.environ.get("XIM_KEY_DELAY_MS", "40")
KEY_NAMES = {" ": "space", "\b": "BackSpace", "\n": "Return", "-": "minus", ".": "period",
             ",": "comma", "|": "bar", "~": "asciitilde", "^": "asciicircum", "'": "apostrophe"}

# (language, keys): typed into the text view, the entry and the plain widget, each case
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
# Typed into the Qt window: Qt's IBus module counts in UTF-16 units, which shows outside the
# BMP (Modi, Sora Sompeng), where a key that replaces a letter must replace all of it.
QT_WORDS = [
    ("Hindi", "hindI namaste bhaarat"),
    ("Marathi Modi", "maraaThI namaskaar kaaSh"),
    ("Sora", "sora kaaga"),
]
GTK_WIDGETS = (("view", "surrounding text"), ("entry", "surrounding text"), ("plain", "preedit"))
# Qt's module claims the capability for every widget; the plain one reports an empty text.
QT_WIDGETS = (("view", "surrounding text"), ("entry", "surrounding text"),
              ("plain", "no text reported"))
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
        self.key_delay_ms = KEY_DELAY_MS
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
        # The daemon writes its cache of components (in this session's own folder) as at a
        # user's login: writing it is where a component lacking an expected text is logged.
        self.daemon = self._spawn(["ibus-daemon", "--panel=disable", "--emoji-extension=disable",
                                   "--config=disable", "--cache=refresh", "--xim"],
                                  stderr=open(os.path.join(self.root, "ibus-daemon.log"), "wb"))
        if not wait_until(lambda: "talvorn-hindi" in self.ibus("list-engine"), 30):
            raise RuntimeError("ibus-daemon lists no Talvorn input method")
        self.panel = self._spawn([os.path.join(self.bin, "talvorn_ibus_test_panel")],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=open(os.path.join(self.root, "panel.log"), "wb"))
        if self._read_line(self.panel, 20) != "ready":
            raise RuntimeError("the test panel did not start")
        self.switch_to(self.open_window("Talvorn IBus Test"))

    def open_window(self, title, qt=False, **environment):
        """Starts a test window (the GTK one, or the Qt one with Qt's IBus module); returns its
        process, with its X window id as .x_id."""
        env = dict(self.env)
        env.update(environment)
        if qt:
            env["QT_IM_MODULE"] = "ibus"
        program = ["/usr/bin/python3", "-B", QT_WINDOW] if qt else \
            [os.path.join(self.bin, "talvorn_ibus_test_window")]
        window = subprocess.Popen(program + [title],
                                  env=env, bufsize=0, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE,
                                  stderr=open(os.path.join(self.root, title + ".log"), "wb"))
        self.processes.append(window)
        if self._read_line(window, 20) != "ready":
            raise RuntimeError("the test window did not start")
        window.x_id = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{title}$"],
                                     env=self.env, capture_output=True, text=True, timeout=20,
                                     check=True).stdout.split()[0]
        return window

    def switch_to(self, window):
        self.window = window
        subprocess.run(["xdotool", "windowfocus", "--sync", window.x_id], env=self.env,
                       timeout=20, check=True)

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

    def ibus(self, *arguments):
        result = subprocess.run(["ibus", *arguments], env=self.env, capture_output=True, text=True,
                                timeout=20)
        return result.stdout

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

    def properties(self):
        """The input method's menu as the panel received it: (name, state, label) rows."""
        self.panel.stdin.write(b"properties\n")
        self.panel.stdin.flush()
        rows = []
        while (line := self._read_line(self.panel, 10)) != "end":
            name, _, state, label = line.split("\t")
            rows.append((name, int(state), label))
        return rows

    def text(self, widget):
        return self.ask("text " + widget).replace("\\n", "\n").replace("\\\\", "\\")

    def use(self, language):
        self.use_engine("talvorn-" + language.lower().replace(" ", "-"))

    def use_engine(self, name):
        """Selects the input method as a user does in a terminal; `ibus engine NAME` must
        succeed (exit status 0) and print nothing."""
        def selected():
            result = subprocess.run(["ibus", "engine", name], env=self.env, capture_output=True,
                                    text=True, timeout=20)
            return (result.returncode, result.stdout) == (0, "") and \
                self.ibus("engine").strip() == name
        if not wait_until(selected, 10):
            raise RuntimeError("cannot select " + name)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, timeout=60, check=True)

    def type_keys(self, keys):
        """Presses the keys in one xdotool run, 1 ms apart; "\b" is Backspace."""
        self.xdotool("key", "--delay", self.key_delay_ms, *[KEY_NAMES.get(key, key) for key in keys])

    def activate_property(self, name, checked):
        """What a click on the input method's menu item does."""
        self._ask(self.panel, f"activate {name} {1 if checked else 0}")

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
        if os.environ.get("TALVORN_IBUS_KEEP"):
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
    # Nobody types within a millisecond of moving the focus: IBus needs a round trip to the
    # client to learn whether the field can report its text (a GTK widget that cannot loses
    # the capability then).
    time.sleep(0.05)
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


def in_every_widget(desktop, failures, language, keys, what, *options, widgets=GTK_WIDGETS):
    desktop.use(language)
    keys += " "
    expected = talvorn_typed(desktop.bin, language, keys, *options)
    for widget, path in widgets:
        failures.check(f"{what}: {language} {keys!r} in the {widget} ({path})",
                       typed_into(desktop, widget, keys, expected), expected)


def preedit_committed_on_focus_out(desktop, failures):
    """The plain widget shows the word being typed as preedit until the focus leaves it."""
    desktop.use("Marathi Modi")
    expected = talvorn_typed(desktop.bin, "Marathi Modi", "maraaThI")
    desktop.ask("clear plain")
    desktop.ask("focus plain")
    desktop.type_keys("maraaThI")
    wait_until(lambda: desktop.ask("preedit plain") == expected, 5)
    failures.check("the word waits in the preedit",
                   (desktop.text("plain"), desktop.ask("preedit plain")), ("", expected))
    desktop.ask("focus view")
    wait_until(lambda: desktop.text("plain") == expected, 5)
    failures.check("focus out commits the preedit once", desktop.text("plain"), expected)
    # Chat boxes send on Enter: it must come after the word, once.
    failures.check("Enter commits the preedit and reaches the widget once",
                   typed_into(desktop, "plain", "maraaThI\n", expected + "\n"), expected + "\n")


def the_menu(desktop, failures):
    """The panel receives the options with their states, the typing rule for Hindi only."""
    desktop.use("Hindi")
    desktop.ask("focus entry")
    desktop.ask("focus view")
    rows = menu_where(desktop, lambda names: "HindiTypingRule" in names)
    failures.check("the Hindi menu", rows, [
        ("DigitInEnglish", 0, "Output digits in English only"),
        ("OutputFullLetter", 0, "Output full letters for Kannada, Malayalam, Sanskrit, "
                                "Santali, Sora, Tamil, and Telugu"),
        ("BackspaceEnabled", 0, "Smart handling of Backspace key"),
        ("OutputNormalized", 0, "Type normalised (NFC) text"),
        ("HindiTypingRule", 0, "Hindi Typing Rule"),
        ("  HindiTypingRule:Anusvar", 1, "Anusvar"),
        ("  HindiTypingRule:Panchamakshar", 0, "Panchamakshar"),
        ("ShowKeyboard", 0, "Show keyboard"),
        ("Help", 0, "Help"),
    ])
    desktop.use("Tamil")
    desktop.ask("focus entry")
    desktop.ask("focus view")
    rows = menu_where(desktop, lambda names: names and "HindiTypingRule" not in names)
    failures.check("the Tamil menu has no typing rule", [row[0] for row in rows],
                   ["DigitInEnglish", "OutputFullLetter", "BackspaceEnabled", "OutputNormalized",
                    "ShowKeyboard", "Help"])


def menu_where(desktop, condition):
    """The menu once the panel has one that meets the condition (the panel is sent an empty
    one while the focus moves), or the last one it had."""
    last = []

    def met():
        last[:] = desktop.properties()
        return condition([row[0] for row in last])

    wait_until(met, 5)
    return last


def click_inside_a_word(desktop, failures, bin_folder):
    """A click moves the caret into the word: what follows is a word of its own."""
    desktop.use("Hindi")
    word = talvorn_typed(bin_folder, "Hindi", "kamal")
    typed_into(desktop, "view", "kamal", word)
    x, y = desktop.ask("where view 1").split()
    desktop.xdotool("mousemove", x, y, "click", "1")
    expected = word[:1] + talvorn_typed(bin_folder, "Hindi", "ha") + word[1:]
    desktop.type_keys("ha")
    wait_until(lambda: desktop.text("view") == expected, 5)
    failures.check("a click inside a word", desktop.text("view"), expected)


def click_into_an_unfinished_word(desktop, failures, client, language, first, second):
    """Two words, the second not ended; a click after the first, then k. Qt and LibreOffice
    send no reset on a click, only the moved cursor: k must begin a word of its own."""
    desktop.use(language)
    first_typed = talvorn_typed(desktop.bin, language, first)
    both = talvorn_typed(desktop.bin, language, first + " " + second)
    # A pause after the first word, as people make: Qt shows by its report of that word how
    # it counts, and the second word is typed into the text instead of a preedit.
    typed_into(desktop, "view", first + " ", first_typed + " ")
    keys_into(desktop, "view", second, both)
    x, y = desktop.ask(f"caret view {len(first_typed)}").split()
    # Two clicks within the double-click time would select the word.
    time.sleep(0.5)
    desktop.xdotool("mousemove", x, y, "click", "1")
    expected = first_typed + talvorn_typed(desktop.bin, language, "k") + both[len(first_typed):]
    desktop.type_keys("k")
    wait_until(lambda: desktop.text("view") == expected, 5)
    failures.check(f"{client}: a click into an unfinished {language} word, then k",
                   desktop.text("view"), expected)


def fresh_windows(desktop, failures):
    """Windows whose fields never held text: IBus sends nothing of an empty field, and the
    first word is read before anything ends it (a preedit would not be in the text yet).
    Then windows whose first keys went through another input method."""
    main_window = desktop.window
    word = talvorn_typed(desktop.bin, "Hindi", "hindI")
    try:
        for client, qt in (("GTK", False), ("Qt", True)):
            desktop.switch_to(desktop.open_window(f"Talvorn {client} Empty", qt=qt))
            desktop.use("Hindi")
            for widget in ("view", "entry"):
                failures.check(f"{client}: the first word of an empty {widget}, not ended",
                               keys_into(desktop, widget, "hindI", word), word)
            desktop.switch_to(desktop.open_window(f"Talvorn {client} After Another", qt=qt))
            desktop.use_engine("xkb:us::eng")
            keys_into(desktop, "view", "ab ", "ab ")
            desktop.use("Hindi")
            failures.check(f"{client}: the first word after another input method",
                           keys_into(desktop, "view", "hindI", "ab " + word), "ab " + word)
    finally:
        desktop.switch_to(main_window)


def qt_preedit_committed_once(desktop, failures):
    """Qt's module commits a shown preedit itself before it resets the input context, on a
    click inside the text and on a change of widget: the word must come once. A window of
    its own, so that the first word, typed after the focus came, waits in the preedit."""
    main_window = desktop.window
    word = talvorn_typed(desktop.bin, "Marathi Modi", "maraaThI")
    try:
        desktop.switch_to(desktop.open_window("Talvorn Qt Preedit", qt=True))
        desktop.use("Marathi Modi")
        desktop.ask("focus view")
        time.sleep(0.05)
        desktop.type_keys("maraaThI")
        time.sleep(0.3)
        failures.check("Qt: the first word after the focus came waits in the preedit",
                       desktop.text("view"), "")
        x, y = desktop.ask("caret view 0").split()
        desktop.xdotool("mousemove", x, y, "click", "1")
        wait_until(lambda: desktop.text("view") == word, 5)
        # A second commit would come a moment after the first.
        time.sleep(0.3)
        failures.check("Qt: a click commits the preedit once", desktop.text("view"), word)
        desktop.ask("clear view")
        desktop.ask("clear plain")
        desktop.ask("focus plain")
        time.sleep(0.05)
        desktop.type_keys("maraaThI")
        wait_until(lambda: desktop.ask("preedit plain") == word, 5)
        desktop.ask("focus view")
        wait_until(lambda: desktop.text("plain") == word, 5)
        time.sleep(0.3)
        failures.check("Qt: a change of widget commits the preedit once, where it was typed",
                       (desktop.text("plain"), desktop.text("view")), (word, ""))
    finally:
        desktop.switch_to(main_window)


def qt_client(desktop, failures):
    main_window = desktop.window
    desktop.switch_to(desktop.open_window("Talvorn Qt Test", qt=True))
    try:
        for language, keys in QT_WORDS:
            in_every_widget(desktop, failures, language, keys, "Qt", widgets=QT_WIDGETS)
        click_into_an_unfinished_word(desktop, failures, "Qt", "Hindi", "namaste", "bhaarat")
        click_into_an_unfinished_word(desktop, failures, "Qt", "Marathi Modi", "maraaThI",
                                      "namaskaar")
        desktop.screenshot(os.path.join(desktop.screenshots, "qt.png"))
    finally:
        desktop.switch_to(main_window)


def daemon_warnings(desktop, failures):
    """The component file carries everything IBus expects of it."""
    with open(os.path.join(desktop.root, "ibus-daemon.log"), errors="replace") as log:
        critical = [line.strip() for line in log if "CRITICAL" in line]
    failures.check("ibus-daemon logs no critical warning", critical, [])


def settings_menu(desktop, failures, bin_folder):
    """The menu writes the settings file, and the keyboard follows it at once."""
    desktop.use("Hindi")
    desktop.ask("focus view")
    desktop.activate_property("BackspaceEnabled", True)

    def settings():
        if not os.path.exists(desktop.settings_file):
            return ""
        with open(desktop.settings_file, encoding="latin-1", newline="") as file:
            return file.read()

    wait_until(lambda: "BackspaceEnabled=1" in settings(), 5)
    failures.check("the menu writes the settings file", settings(),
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
    desktop.activate_property("HindiTypingRule:Panchamakshar", True)
    expected = talvorn_typed(bin_folder, "Hindi", "hindI", "--smart-backspace", "--typing-rule",
                             "Panchamakshar")
    failures.check("the menu's typing rule", typed_into(desktop, "view", "hindI", expected),
                   expected)


def pictures_and_help(desktop, failures, prefix):
    desktop.use("Tamil")
    desktop.ask("focus view")
    desktop.activate_property("ShowKeyboard", False)
    desktop.activate_property("Help", False)
    wanted = [os.path.join(prefix, "share", "talvorn", "img", "talvornindic-tamil.gif"),
              os.path.join(prefix, "share", "talvorn", "help", "talvornindic-tamil.html")]

    def opened():
        if not os.path.exists(desktop.opened):
            return []
        with open(desktop.opened) as record:
            return record.read().split()

    wait_until(lambda: len(opened()) >= 2, 5)
    failures.check("Show keyboard and Help hand their files to xdg-open", opened(),
                   [wanted[0], "file://" + wanted[1] + "#tamil"])
    failures.check("the picture and the help page are installed",
                   [os.path.isfile(path) for path in wanted], [True, True])
    # Marathi and Marathi Modi share a picture (it shows both scripts) and a page, which
    # opens at the language's own section.
    desktop.use("Marathi Modi")
    desktop.ask("focus view")
    desktop.activate_property("ShowKeyboard", False)
    desktop.activate_property("Help", False)
    wait_until(lambda: len(opened()) >= 4, 5)
    folder = os.path.join(prefix, "share", "talvorn")
    failures.check("Marathi Modi's picture and its section of the help", opened()[2:], [
        os.path.join(folder, "img", "talvornindic-marathi.gif"),
        "file://" + os.path.join(folder, "help", "talvornindic-marathi.html") + "#marathi-modi"])


def xim_client(desktop, failures):
    """An X program that speaks XIM, through IBus's XIM server: no text around the cursor,
    so the words go through the preedit."""
    main_window = desktop.window
    desktop.switch_to(desktop.open_window("Talvorn XIM Test", GTK_IM_MODULE="xim",
                                          XMODIFIERS="@im=ibus"))
    # Every XIM key makes a round trip through the XIM server; at 1 or 5 ms between keys
    # GTK's XIM client lets some keys through untranslated or out of order, mostly while the
    # connection is new. At 20 ms it keeps up on an idle machine, at 40 ms beside other
    # stages too.
    desktop.key_delay_ms = XIM_KEY_DELAY_MS
    try:
        for language, keys in WORDS[:6]:
            desktop.use(language)
            keys += " "
            expected = talvorn_typed(desktop.bin, language, keys)
            failures.check(f"XIM: {language} {keys!r} in the view (preedit)",
                           typed_into(desktop, "view", keys, expected), expected)
        desktop.screenshot(os.path.join(desktop.screenshots, "xim.png"))
    finally:
        desktop.key_delay_ms = KEY_DELAY_MS
        desktop.switch_to(main_window)


def password_field(desktop, failures):
    desktop.use("Hindi")
    desktop.ask("password entry")
    failures.check("a password field gets the keys unchanged",
                   typed_into(desktop, "entry", "hindI", "hindI"), "hindI")


def main():
    prefix, bin_folder, screenshots = sys.argv[1:4]
    os.makedirs(screenshots, exist_ok=True)
    failures = Failures()
    desktop = Desktop(prefix, bin_folder)
    desktop.screenshots = screenshots
    started = time.monotonic()

    def stage(name, run, *arguments):
        before = failures.passed + len(failures.failed)
        stage_started = time.monotonic()
        run(desktop, failures, *arguments)
        print(f"{name}: {failures.passed + len(failures.failed) - before} checks "
              f"({time.monotonic() - stage_started:.1f} s)", flush=True)

    def words(desktop, failures):
        for language, keys in WORDS:
            in_every_widget(desktop, failures, language, keys, "words")
        desktop.screenshot(os.path.join(screenshots, "words.png"))

    def plain_backspace(desktop, failures):
        for language, keys in PLAIN_BACKSPACE:
            in_every_widget(desktop, failures, language, keys, "plain Backspace")

    try:
        desktop.start()
        stage("words", words)
        stage("Backspace without smart handling", plain_backspace)
        stage("preedit until focus out", preedit_committed_on_focus_out)
        stage("a click inside a word", click_inside_a_word, bin_folder)
        stage("GTK: a click into an unfinished word", click_into_an_unfinished_word, "GTK",
              "Hindi", "namaste", "bhaarat")
        stage("fresh windows", fresh_windows)
        stage("a Qt 5 client", qt_client)
        stage("Qt: a preedit committed once", qt_preedit_committed_once)
        stage("the menu", the_menu)
        stage("an XIM client", xim_client)
        stage("the settings menu", settings_menu, bin_folder)
        stage("pictures and help", pictures_and_help, prefix)
        stage("password field", password_field)
        stage("the daemon's log", daemon_warnings)
        desktop.screenshot(os.path.join(screenshots, "last.png"))
    finally:
        desktop.close()
    print(f"{failures.passed} passed, {len(failures.failed)} failed "
          f"({time.monotonic() - started:.1f} s)")
    return 1 if failures.failed else 0


if __name__ == "__main__":
    sys.exit(main())
