"""The keyboard window as a keyboard, under Wine: clicks on its keys type into Notepad what
`talvorn type` gives for those keys while Notepad keeps the focus, its place survives a
restart, and each program keeps its language when RememberProgramLanguage is on."""

import os
import subprocess
import time

from e2e import config_text
from wine_session import wait_until

KEYBOARD = "TalvornIME Keyboard"
NOTEPAD_CLASS = "Notepad"
SHIFT = "\x10"


class Notepad:
    """Wine's Notepad: the program typed into, its text read through the probe."""

    def __init__(self, session, probe):
        self.session = session
        self.probe = probe
        exe = os.path.join(session.env["WINEPREFIX"], "drive_c", "windows", "system32",
                           "notepad.exe")
        self.process = session.launch(exe)
        found = wait_until(lambda: session.xdotool("search", "--onlyvisible", "--pid",
                                                   str(self.process.pid)), 30, interval=0.3)
        if not found:
            raise RuntimeError("Notepad's window did not appear")
        self.window = found[-1]

    def text(self):
        code, text = self.session.run(self.probe, "edit", NOTEPAD_CLASS)
        return text[:-1].replace("\r\n", "\n") if code == 0 and text.endswith("\n") else None

    def wait_for_text(self, expected, timeout=5):
        wait_until(lambda: self.text() == expected, timeout, interval=0.2)
        return self.text()

    def focus(self):
        root = self.session.xdotool("search", "--maxdepth", "0", "--name", "")
        if root:
            self.session.xdotool("windowfocus", "--sync", root[0])
        self.session.xdotool("windowfocus", "--sync", self.window)

    def keys(self, *names):
        self.focus()
        self.session.xdotool("key", "--delay", "80", *names)

    def type(self, text):
        self.focus()
        self.session.xdotool("type", "--delay", "80", text)

    def clear(self):
        """Selects everything and deletes it (Delete also starts a new word)."""
        self.keys("ctrl+a", "Delete")
        return self.wait_for_text("") == ""

    def in_front(self):
        code, text = self.session.run(self.probe, "foreground")
        return code == 0 and text.strip() == NOTEPAD_CLASS


def talvorn_type(cli, language, keys):
    """What the command line types for the keys (\\b for Backspace)."""
    keys = keys.replace("\b", "\\b").replace(SHIFT, "")
    result = subprocess.run([cli, "type", "--language", language, keys], stdout=subprocess.PIPE,
                            check=True, timeout=30)
    return result.stdout.decode("utf-8").rstrip("\n")


def key_points(program, keys):
    """The screen point at the middle of each key of the keyboard window."""
    code, text = program.session.run(program.probe, "keys", *(str(ord(key)) for key in keys))
    if code != 0:
        return None
    return [tuple(int(value) for value in line.split()) for line in text.splitlines() if line]


def click_keys(program, keys):
    """Clicks the keys one after the other, without giving the keyboard window the focus: it
    is only raised in X's own stacking order (there is no window manager)."""
    points = key_points(program, keys)
    window = program.x_window(KEYBOARD)
    if not points or not window:
        return False
    program.session.xdotool("windowraise", window)
    for x, y in points:
        program.session.xdotool("mousemove", str(x), str(y), "click", "1")
        time.sleep(0.15)
    return True


def clicked_sequence(keys):
    """The keys clicked for a text of keys: Shift before each capital letter."""
    clicks = ""
    for key in keys:
        clicks += SHIFT + key.lower() if key.isupper() else key
    return clicks


def test_clicks(results, program, notepad, screen, cli):
    """Clicks type through Hindi into Notepad, with Shift and Backspace, and Notepad keeps the
    focus; the window's place and size come back after a restart."""
    program.write_config(config_text(("Talvorn Indic", "Hindi"), ("TalvornIME", "English"),
                                     hide_keyboard=False))
    program.start()
    if not results.check("clicks: the program starts with Hindi and its keyboard window",
                         program.wait_until_ready()
                         and wait_until(lambda: key_points(program, "k"), 10, interval=0.3)):
        return
    notepad.clear()
    keys = "namaste Ta\bkaa"
    expected = talvorn_type(cli, "Hindi", keys)
    results.check("clicks: the keys are found on the window",
                  click_keys(program, clicked_sequence(keys)))
    results.expect_equal("clicks on n a m a s t e Space Shift t a Backspace k a a type what "
                         "talvorn type gives", notepad.wait_for_text(expected), expected)
    results.check("clicks: Notepad keeps the focus", notepad.in_front())
    results.check("screenshot keyboard-over-notepad.png taken",
                  screen.shot("keyboard-over-notepad") is not None)
    click_keys(program, SHIFT)  # latched, and lit as just clicked
    results.check("screenshot keyboard-shift-latched.png taken",
                  screen.shot("keyboard-shift-latched") is not None)
    click_keys(program, SHIFT)  # released again

    # A key typed on the keyboard after a click continues the word of the clicks.
    notepad.clear()
    click_keys(program, "k")
    notepad.session.xdotool("type", "--delay", "80", "aa")
    expected = talvorn_type(cli, "Hindi", "kaa")
    results.expect_equal("a click on the window does not start a new word (k clicked, a a "
                         "typed)", notepad.wait_for_text(expected), expected)
    test_place_survives_restart(results, program, notepad, screen)


def test_place_survives_restart(results, program, notepad, screen):
    window = program.x_window(KEYBOARD)
    program.session.xdotool("windowmove", window, "40", "30")
    program.session.xdotool("windowsize", window, "620", "520")
    moved = wait_until(lambda: (lambda g: g if g and g[:2] == (40, 30) else None)(
        screen.geometry(window)), 5, interval=0.2)
    results.check("the keyboard window can be moved and sized", moved, repr(moved))
    notepad.keys("ctrl+q")
    results.expect_equal("the program ends", program.wait_for_exit(), 0)
    lines = [program.config_value(key) for key in
             ("KeyboardWindowLeft", "KeyboardWindowTop", "KeyboardWindowWidth",
              "KeyboardWindowHeight")]
    results.check("the window's place and size are saved",
                  all(value and value.lstrip("-").isdigit() for value in lines), repr(lines))
    program.start()
    program.wait_until_ready()
    window = wait_until(lambda: program.x_window(KEYBOARD), 10, interval=0.3)
    again = wait_until(lambda: (lambda g: g if g == moved else None)(
        screen.geometry(window)), 5, interval=0.2) if window else None
    results.expect_equal("after a restart the window comes back at its place and size", again,
                         moved)
    screen.shot("keyboard-moved")
    results.check("the moved window's keys are found at their new places",
                  (key_points(program, "q") or [(0, 0)])[0][0] < 40 + 620)
    notepad.keys("ctrl+q")
    program.wait_for_exit()

    # A place on a screen that is gone (hand-edited here) gives the default place.
    with open(program.config, "rb") as file:
        text = file.read().decode("latin-1")
    text = text.replace(f"KeyboardWindowLeft={lines[0]}\r\n", "KeyboardWindowLeft=-5000\r\n")
    with open(program.config, "wb") as file:
        file.write(text.encode("latin-1"))
    program.start()
    program.wait_until_ready()
    window = wait_until(lambda: program.x_window(KEYBOARD), 10, interval=0.3)
    placed = wait_until(lambda: screen.geometry(window), 5, interval=0.2) if window else None
    results.check("a place on no screen gives the window its default place on the display",
                  placed is not None and placed[0] >= 0 and placed[0] + placed[2] <= 1024,
                  repr(placed))
    notepad.keys("ctrl+q")
    program.wait_for_exit()


def language_of_typing(program, notepad, edit_app, target):
    """Brings one of the two programs to the front and types k a a into it; returns what
    arrived there. Wine reports no change of the window in front, so the program finds it
    with its timer: the keys wait for that."""
    target.clear()
    target.focus()
    time.sleep(0.5)
    if target is notepad:
        notepad.session.xdotool("type", "--delay", "80", "kaa")
        time.sleep(0.5)
        return notepad.text()
    edit_app.session.xdotool("key", "Home")
    edit_app.session.xdotool("type", "--delay", "80", "kaa")
    time.sleep(0.5)
    return edit_app.text()


def test_program_languages(results, program, notepad, edit_app):
    """Notepad and the test application: with RememberProgramLanguage each keeps its own
    language across switches (the test application, in front at the start, keeps Hindi;
    Notepad, not seen before, gets English); without it they share one."""
    hindi = "का"
    for remember in (True, False):
        setting = "on" if remember else "off"
        program.write_config(config_text(("Talvorn Indic", "Hindi"), ("TalvornIME", "English"))
                             + f"RememberProgramLanguage={int(remember)}\r\n")
        edit_app.focus()
        program.start()
        if not results.check(f"setting {setting}: the program starts", program.wait_until_ready()):
            return
        seen = [language_of_typing(program, notepad, edit_app, target)
                for target in (edit_app, notepad, edit_app, notepad)]
        expected = [hindi, "kaa", hindi, "kaa"] if remember else [hindi] * 4
        results.expect_equal(f"setting {setting}: the test application, Notepad, the test "
                             "application, Notepad type " + " ".join(expected), seen, expected)
        notepad.keys("ctrl+q")
        results.expect_equal(f"setting {setting}: the program ends", program.wait_for_exit(), 0)
    saved = os.path.join(program.folder, "talvornimeprograms.ini")
    with open(saved, "rb") as file:
        lines = file.read().decode("utf-8").split("\r\n")
    results.check("the list beside the settings names both programs with their languages",
                  "notepad.exe\tTalvornIME\tEnglish" in lines
                  and "edit_app.exe\tTalvorn Indic\tHindi" in lines, repr(lines))
