"""End-to-end tests of the Talvorn input methods: a private X display, ibus-daemon reading
the test installation's component file, and a GTK 3 window and a Qt 5 window
(tests/linux/qt_test_window.py, through Qt's own IBus module) typed into with xdotool. Every
text a widget ends up with is compared with what `talvorn type` prints for the same keys.

ibus_e2e.py PREFIX BIN_FOLDER SCREENSHOT_FOLDER
Run inside a private D-Bus session (run.sh uses dbus-run-session). With TALVORN_IBUS_KEEP
set, the session's folder (logs, settings file) is kept and named at the end;
XIM_KEY_DELAY_MS sets the time between keys for the XIM client."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "linux"))
from im_e2e import (KEY_DELAY_MS, PLAIN_BACKSPACE, QT_WINDOW, WORDS, Desktop, Failures,
                    click_inside_a_word, keys_into, menu_where, password_field, run_stage,
                    settings_from_the_menu, talvorn_typed, tamil_files, typed_into, wait_until,
                    word_waits_in_the_preedit)

XIM_KEY_DELAY_MS = os.environ.get("XIM_KEY_DELAY_MS", "100")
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


class IBusDesktop(Desktop):
    """The shared desktop with ibus-daemon reading the test installation's component file,
    and the test panel that shows the input method's menu."""

    # Nobody types within a millisecond of moving the focus: IBus needs a round trip to the
    # client to learn whether the field can report its text (a GTK widget that cannot loses
    # the capability then).
    focus_pause = 0.05

    def __init__(self, prefix, bin_folder):
        super().__init__(bin_folder, "talvorn-ibus-", "TALVORN_IBUS_KEEP")
        self.xim_delay = None
        self.env.update({
            "IBUS_COMPONENT_PATH": os.path.join(prefix, "share", "ibus", "component") + ":" +
                                   "/usr/share/ibus/component",
            "GTK_IM_MODULE": "ibus",
        })

    def start(self):
        self.start_xvfb()
        # The daemon writes its cache of components (in this session's own folder) as at a
        # user's login: writing it is where a component lacking an expected text is logged.
        self.daemon = self.spawn(["ibus-daemon", "--panel=disable", "--emoji-extension=disable",
                                  "--config=disable", "--cache=refresh", "--xim"],
                                 stderr=open(os.path.join(self.root, "ibus-daemon.log"), "wb"))
        if not wait_until(lambda: "talvorn-hindi" in self.ibus("list-engine"), 30):
            raise RuntimeError("ibus-daemon lists no Talvorn input method")
        self.panel = self.spawn_helper([os.path.join(self.bin, "talvorn_ibus_test_panel")],
                                       "panel.log")
        self.switch_to(self.open_window("Talvorn IBus Test"))

    def open_window(self, title, qt=False, **environment):
        """Starts a test window (the GTK one, or the Qt one with Qt's IBus module)."""
        if qt:
            environment["QT_IM_MODULE"] = "ibus"
        program = ["/usr/bin/python3", "-B", QT_WINDOW] if qt else \
            [os.path.join(self.bin, "talvorn_ibus_test_window")]
        return self.launch_window(title, program, environment, 20)

    def switch_to(self, window):
        self.focus_window(window)

    def key_delay_ms(self):
        return self.xim_delay or KEY_DELAY_MS

    def ibus(self, *arguments):
        result = subprocess.run(["ibus", *arguments], env=self.env, capture_output=True, text=True,
                                timeout=20)
        return result.stdout

    def properties(self):
        """The input method's menu as the panel received it: (name, state, label) rows."""
        return [(name, int(state), label) for name, _, state, label in self.read_rows(self.panel)]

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

    def activate_property(self, name, checked):
        """What a click on the input method's menu item does."""
        self.ask_process(self.panel, f"activate {name} {1 if checked else 0}")


def in_every_widget(desktop, failures, language, keys, what, *options, widgets=GTK_WIDGETS):
    desktop.use(language)
    keys += " "
    expected = talvorn_typed(desktop.bin, language, keys, *options)
    for widget, path in widgets:
        failures.check(f"{what}: {language} {keys!r} in the {widget} ({path})",
                       typed_into(desktop, widget, keys, expected), expected)


def preedit_committed_on_focus_out(desktop, failures):
    """The plain widget shows the word being typed as preedit until the focus leaves it."""
    expected = word_waits_in_the_preedit(desktop, failures)
    # Chat boxes send on Enter: it must come after the word, once.
    failures.check("Enter commits the preedit and reaches the widget once",
                   typed_into(desktop, "plain", "maraaThI\n", expected + "\n"), expected + "\n")


def the_menu(desktop, failures):
    """The panel receives the options with their states, the typing rule for Hindi only."""
    desktop.use("Hindi")
    desktop.ask("focus entry")
    desktop.ask("focus view")
    rows = menu_where(desktop.properties, lambda names: "HindiTypingRule" in names)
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
    rows = menu_where(desktop.properties, lambda names: names and "HindiTypingRule" not in names)
    failures.check("the Tamil menu has no typing rule", [row[0] for row in rows],
                   ["DigitInEnglish", "OutputFullLetter", "BackspaceEnabled", "OutputNormalized",
                    "ShowKeyboard", "Help"])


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


def settings_menu(desktop, failures):
    """The menu writes the settings file, and the keyboard follows it at once."""
    settings_from_the_menu(
        desktop, failures, in_every_widget,
        lambda: desktop.activate_property("BackspaceEnabled", True),
        lambda: desktop.activate_property("HindiTypingRule:Panchamakshar", True))


def open_picture_and_help(desktop):
    """Show keyboard, then Help, each waited for: two viewers started at once may write
    down their files in either order."""
    for key in ("ShowKeyboard", "Help"):
        count = len(desktop.opened_files())
        desktop.activate_property(key, False)
        wait_until(lambda: len(desktop.opened_files()) > count, 5)


def pictures_and_help(desktop, failures, prefix):
    desktop.use("Tamil")
    desktop.ask("focus view")
    open_picture_and_help(desktop)
    wanted, handed = tamil_files(prefix)
    failures.check("Show keyboard and Help hand their files to xdg-open", desktop.opened_files(),
                   handed)
    failures.check("the picture and the help page are installed",
                   [os.path.isfile(path) for path in wanted], [True, True])
    # Marathi and Marathi Modi share a picture (it shows both scripts) and a page, which
    # opens at the language's own section.
    desktop.use("Marathi Modi")
    desktop.ask("focus view")
    open_picture_and_help(desktop)
    folder = os.path.join(prefix, "share", "talvorn")
    failures.check("Marathi Modi's picture and its section of the help",
                   desktop.opened_files()[2:], [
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
    # stages, at 100 ms beside them on two cores too.
    desktop.xim_delay = XIM_KEY_DELAY_MS
    try:
        for language, keys in WORDS[:6]:
            desktop.use(language)
            keys += " "
            expected = talvorn_typed(desktop.bin, language, keys)
            failures.check(f"XIM: {language} {keys!r} in the view (preedit)",
                           typed_into(desktop, "view", keys, expected), expected)
        desktop.screenshot(os.path.join(desktop.screenshots, "xim.png"))
    finally:
        desktop.xim_delay = None
        desktop.switch_to(main_window)


def main():
    prefix, bin_folder, screenshots = sys.argv[1:4]
    os.makedirs(screenshots, exist_ok=True)
    failures = Failures()
    desktop = IBusDesktop(prefix, bin_folder)
    desktop.screenshots = screenshots
    started = time.monotonic()

    def stage(name, run, *arguments):
        run_stage(desktop, failures, name, run, *arguments)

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
        stage("a click inside a word", click_inside_a_word)
        stage("GTK: a click into an unfinished word", click_into_an_unfinished_word, "GTK",
              "Hindi", "namaste", "bhaarat")
        stage("fresh windows", fresh_windows)
        stage("a Qt 5 client", qt_client)
        stage("Qt: a preedit committed once", qt_preedit_committed_once)
        stage("the menu", the_menu)
        stage("an XIM client", xim_client)
        stage("the settings menu", settings_menu)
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
