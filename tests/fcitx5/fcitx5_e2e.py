"""End-to-end tests of the Talvorn input methods in fcitx5: a private X display, fcitx5
with a test configuration (no panel, no display addons: the GTK and Qt modules reach it
over D-Bus) reading the test installation's addon, and test windows typed into with
xdotool. Every text a widget ends up with is compared with what `talvorn type` prints for
the same keys.

fcitx5_e2e.py PREFIX BIN_FOLDER SCREENSHOT_FOLDER
Run inside a private D-Bus session (run.sh uses dbus-run-session). With TALVORN_FCITX5_KEEP
set, the session's folder (logs, settings file) is kept and named at the end."""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "linux"))
from im_e2e import (KEY_DELAY_MS, PLAIN_BACKSPACE, QT_WINDOW, SMART_BACKSPACE, WORDS, Desktop,
                    Failures, click_inside_a_word, menu_where, password_field, run_stage,
                    settings_from_the_menu, talvorn_typed, tamil_files, typed_into, wait_until,
                    word_in_the_preedit, word_waits_in_the_preedit)

# At 1 ms between keys, about one run in five the Qt window applies a deletion after the
# next commit instead of before it (fcitx5-qt answers keys asynchronously); at 5 ms it keeps
# up. People type a key in 50 ms at the fastest.
QT_KEY_DELAY_MS = "5"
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


class Fcitx5Desktop(Desktop):
    """The shared desktop with fcitx5 in a test configuration reading the test installation's
    addon, and the test panel that shows the input method's menu."""

    def __init__(self, prefix, bin_folder):
        super().__init__(bin_folder, "talvorn-fcitx5-", "TALVORN_FCITX5_KEEP")
        config = self.env["XDG_CONFIG_HOME"]
        os.makedirs(os.path.join(config, "fcitx5"))
        with open(os.path.join(config, "fcitx5", "profile"), "w") as profile:
            profile.write(fcitx5_profile())
        with open(os.path.join(config, "fcitx5", "config"), "w") as settings:
            settings.write(FCITX5_CONFIG)
        self.env.update({
            # The test prefix's addon and input method files, beside fcitx5's own.
            "XDG_DATA_DIRS": os.path.join(prefix, "share") + ":/usr/share",
            "GTK_IM_MODULE": "fcitx",
            "QT_IM_MODULE": "fcitx",
            "QT_QPA_PLATFORM": "xcb",
        })
        for name in ("XMODIFIERS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)

    def start(self):
        self.start_xvfb()
        self.daemon = self.spawn(["fcitx5", "--disable", ",".join(DISABLED_ADDONS)],
                                 stderr=open(os.path.join(self.root, "fcitx5.log"), "wb"))
        # Anything that asks for fcitx5 before it owns its name would have the bus start
        # another, with the user's configuration.
        if not wait_until(self.fcitx5_owns_its_name, 30):
            raise RuntimeError("fcitx5 does not answer on the session bus")
        self.panel = self.spawn_helper(["/usr/bin/python3", "-B",
                                        os.path.join(HERE, "test_panel.py")], "panel.log")

    def fcitx5_owns_its_name(self):
        answer = subprocess.run(["dbus-send", "--session", "--print-reply",
                                 "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus.NameHasOwner", "string:org.fcitx.Fcitx5"],
                                env=self.env, capture_output=True, text=True, timeout=20)
        return "boolean true" in answer.stdout

    def open_window(self, title, command, program, key_delay_ms=KEY_DELAY_MS):
        """Starts a test window; `program` is the name fcitx5 knows it by."""
        window = self.launch_window(title, command, {}, 30)
        window.program = program
        window.key_delay_ms = key_delay_ms
        return window

    def switch_to(self, window, widgets, contexts):
        """Focuses the window and waits until fcitx5 has its input contexts (GTK makes one
        for each widget, Qt one for the window) and one of them has the focus: until then
        keys reach the widgets untranslated."""
        self.widgets = widgets
        self.focus_window(window)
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

    def remote(self, *arguments):
        return subprocess.run(["fcitx5-remote", *arguments], env=self.env, capture_output=True,
                              text=True, timeout=20)

    def menu(self):
        """The input method's menu as the panel has it: (key, label, hints) rows, a
        submenu's items with two spaces before the key."""
        return [tuple(row) for row in self.read_rows(self.panel)]

    def choose(self, key):
        """What a click on the menu item does."""
        self.ask_process(self.panel, "trigger talvorn-" + key)

    def use(self, language):
        """Selects the language's input method for the view's input context (every
        context shares it in the test configuration; fcitx5 keeps password fields out)."""
        name = engine_name(language)
        self.ask("focus view")
        if not wait_until(lambda: self.remote("-s", name).returncode == 0 and
                          self.remote("-n").stdout.strip() == name, 10):
            raise RuntimeError("cannot select " + name)

    def key_delay_ms(self):
        return self.window.key_delay_ms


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


def switch_in_a_word(desktop, failures):
    """Switching to another language commits the word waiting in the preedit."""
    word = word_in_the_preedit(desktop, "Hindi", "hindI")
    desktop.remote("-s", engine_name("Tamil"))
    wait_until(lambda: desktop.text("plain") == word, 5)
    failures.check(f"{desktop.kind}: a switch of language commits the preedit",
                   (desktop.text("plain"), desktop.ask("preedit plain")), (word, ""))


def the_menu(desktop, failures):
    """The panel receives the options, the typing rule for Hindi only, and a submenu opens
    with the rule's two values."""
    desktop.use("Hindi")
    desktop.ask("focus entry")
    desktop.ask("focus view")
    menu_where(desktop.menu, lambda keys: "talvorn-HindiTypingRule" in keys)
    desktop.choose("HindiTypingRule")
    rows = menu_where(desktop.menu, lambda keys: "  talvorn-HindiTypingRule.Anusvar" in keys)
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
    rows = menu_where(desktop.menu, lambda keys: "talvorn-Help" in keys and
                      "talvorn-HindiTypingRule" not in keys)
    failures.check("the Tamil menu has no typing rule", [row[0] for row in rows[1:]],
                   ["talvorn-DigitInEnglish", "talvorn-OutputFullLetter",
                    "talvorn-BackspaceEnabled", "talvorn-OutputNormalized", "talvorn-ShowKeyboard",
                    "talvorn-Help"])


def choose_when_listed(desktop, key):
    """Clicks the menu item once the panel lists it (or its submenu)."""
    menu_where(desktop.menu, lambda keys: "talvorn-" + key.split(".")[0] in keys)
    desktop.choose(key)


def settings_menu(desktop, failures):
    """The menu writes the settings file, and the keyboard follows it at once; a second
    click unchecks what the first checked."""
    def panchamakshar_on():
        choose_when_listed(desktop, "HindiTypingRule.Panchamakshar")
        wait_until(lambda: "HindiTypingRule=Panchamakshar" in desktop.settings_text(), 5)

    settings_from_the_menu(desktop, failures, in_every_widget,
                           lambda: choose_when_listed(desktop, "BackspaceEnabled"),
                           panchamakshar_on)
    desktop.choose("BackspaceEnabled")
    wait_until(lambda: "BackspaceEnabled=0" in desktop.settings_text(), 5)
    failures.check("a second click turns smart Backspace off",
                   "BackspaceEnabled=0" in desktop.settings_text(), True)


def pictures_and_help(desktop, failures, prefix):
    desktop.use("Tamil")
    desktop.ask("focus view")
    menu_where(desktop.menu, lambda keys: "talvorn-Help" in keys and
               "talvorn-HindiTypingRule" not in keys)
    wanted, handed = tamil_files(prefix)
    for count, key in enumerate(("ShowKeyboard", "Help"), 1):
        desktop.choose(key)
        wait_until(lambda: len(desktop.opened_files()) >= count, 5)
    failures.check("Show keyboard and Help hand their files to xdg-open", desktop.opened_files(),
                   handed)
    failures.check("the picture and the help page are installed",
                   [os.path.isfile(path) for path in wanted], [True, True])


def main():
    prefix, bin_folder, screenshots = sys.argv[1:4]
    os.makedirs(screenshots, exist_ok=True)
    failures = Failures(KNOWN_FAILURES)
    desktop = Fcitx5Desktop(prefix, bin_folder)
    started = time.monotonic()

    def stage(name, run, *arguments):
        run_stage(desktop, failures, name, run, *arguments)

    def window_stages(kind):
        desktop.kind = kind
        stage(f"{kind}: words", words)
        stage(f"{kind}: letters as they are typed", letters_as_typed)
        desktop.screenshot(os.path.join(screenshots, f"{kind}-words.png"))
        stage(f"{kind}: Backspace without smart handling", plain_backspace)
        stage(f"{kind}: preedit until focus out", word_waits_in_the_preedit, f"{kind}: ")
        stage(f"{kind}: a click inside a word", click_inside_a_word, f"{kind}: ")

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
        stage("Qt: password field", password_field, "Qt: ")
        desktop.switch_to(gtk, WIDGETS, 3)
        desktop.kind = "GTK"
        stage("the menu", the_menu)
        stage("pictures and help", pictures_and_help, prefix)
        stage("the settings menu", settings_menu)
        stage("GTK: password field", password_field, "GTK: ")
        desktop.screenshot(os.path.join(screenshots, "last.png"))
    finally:
        desktop.close()
    print(f"{failures.passed} passed, {len(failures.failed)} failed, "
          f"{len(failures.known)} known failures "
          f"({time.monotonic() - started:.1f} s)")
    return 1 if failures.failed else 0


if __name__ == "__main__":
    sys.exit(main())
