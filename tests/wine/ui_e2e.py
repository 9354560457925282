"""End-to-end tests under Wine of TalvornIME's windows: the settings dialog with its two pages,
the keyboard picture window and the detailed help, driven with real mouse clicks and keys.

    python3 ui_e2e.py DIST_FOLDER BIN_FOLDER SCREENSHOT_FOLDER TALVORN_CLI

DIST_FOLDER holds the distribution folder (TalvornIME.exe, TalvornIndic.dll, img, help);
BIN_FOLDER holds edit_app.exe and probe.exe; TALVORN_CLI is the native `talvorn` command,
which tells what clicked keys must type. Screenshots of the About box, both settings tabs, the
keyboard window (also over Notepad) and the tray menu go to SCREENSHOT_FOLDER. Prints one line per check
and "N passed, M failed"; exits 1 on any failure."""

import os
import shutil
import signal
import struct
import subprocess
import sys
import time

from e2e import Program, Results, config_text, copy_program, read_bytes
from keyboard_clicks import Notepad, test_clicks, test_program_languages
from resource_ids import ID
from ui_inspector import Inspector, build_inspector
from ui_screen import Screen
from wine_session import EditApp, WineSession, wait_until, windows_path

SETTINGS = "TalvornIME Settings"
KEYBOARD = "TalvornIME Keyboard"
ABOUT = "About TalvornIME"
PLUGIN_SETTINGS_NAME = "talvornindic.ini"
TAB_TEXTS = ["TalvornIME Settings", "Talvorn Indic Settings"]

# Controls of the settings dialog and its pages.
OK_BUTTON, CANCEL_BUTTON = 1, 2
HOST_PAGE_MARK = ID["IDC_BLOCK_SHORTCUT"]  # only the host page has it
PLUGIN_PAGE_MARK = 1000  # the Assamese box: only the plug-in page has it
EXIT_CTRL, EXIT_KEY = ID["IDC_EXIT_CTRL"], ID["IDC_EXIT_KEY"]
HIDE_KEYBOARD_OPTION = ID["IDC_HIDE_KEYBOARD"]
START_WITH_WINDOWS = ID["IDC_START_WITH_WINDOWS"]
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
BENGALI_BOX = 1001
NORMALIZED_TEXT_BOX = 1030  # "Type normalised (NFC) text" on the plug-in page
INDEX_Q, INDEX_W = 28, 34  # the key list: F1 to F12, then A to Z
# Controls of the keyboard window.
HIDE_KEYBOARD_BOX, DETAILED_HELP_BUTTON = ID["IDC_HIDE_AT_START"], ID["IDC_DETAILED_HELP"]
REMEMBER_PROGRAM_LANGUAGE = ID["IDC_REMEMBER_PROGRAM_LANGUAGE"]
# What the keyboard window adds to a picture: the row of Shift, Space, Backspace and Enter
# (a key and its gap) and the margins around the picture.
COMMAND_ROW, MARGINS = 60, (20, 50)
# The keys of the keyboard window are named by what they type alone; Shift by this code.
SHIFT = "\x10"
NOTEPAD_CLASS = "Notepad"

ALL_LANGUAGES = ["Assamese", "Bengali", "Bodo", "Dogri", "Gujarati", "Hindi", "Kannada",
                 "Kashmiri", "Konkani", "Maithili", "Malayalam", "Manipuri", "Marathi",
                 "Marathi Modi", "Meitei", "Nepali", "Odia", "Punjabi", "Sanskrit", "Santali",
                 "Sindhi", "Sora", "Tamil", "Telugu"]
# A plug-in settings file as a user's editor might leave it: LF line ends, an unknown key,
# options in another order. Any rewrite of it changes its bytes.
HAND_EDITED_PLUGIN_SETTINGS = ("BackspaceEnabled=0\nWindowColour=blue\nSelectedLanguages="
                               + ",".join(ALL_LANGUAGES)
                               + "\nDigitInEnglish=0\nOutputFullLetter=0\n"
                               "HindiTypingRule=Anusvar\nKannadaTypingRule=Anusvar\n"
                               "KashmiriTypingRule=Anusvar\n")


def check_texts_fit(results, view, window_name):
    """Every label, check box, button and group box of the window shows its whole text in
    the dialog font."""
    clipped = [c for c in view.controls if c.fits == 0]
    unexpected = [f"{c.kind} {c.id} {c.text!r} ({c.size()[0]}x{c.size()[1]} px, needs {c.need})"
                  for c in clipped]
    checked = sum(1 for c in view.controls if c.fits >= 0)
    results.check(f"{window_name}: the {checked} texts fit their controls",
                  checked > 0 and not unexpected, "; ".join(unexpected))


def run_value(session):
    """The data of the TalvornIME value under the user's Run key, or None."""
    result = subprocess.run(["wine", "reg", "query", RUN_KEY, "/v", "TalvornIME"],
                            env=session.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            timeout=60)
    for line in result.stdout.decode("utf-8", "replace").splitlines():
        fields = line.split(None, 2)
        if len(fields) == 3 and fields[0] == "TalvornIME" and fields[1] == "REG_SZ":
            return fields[2].strip()
    return None


def plugin_settings_lines(languages, normalized="0"):
    return ["SelectedLanguages=" + ",".join(languages), "DigitInEnglish=0", "OutputFullLetter=0",
            "BackspaceEnabled=0", "HindiTypingRule=Anusvar", "KannadaTypingRule=Anusvar",
            "KashmiriTypingRule=Anusvar", "OutputNormalized=" + normalized, ""]


def gif_size(path):
    with open(path, "rb") as file:
        return struct.unpack("<HH", file.read(10)[6:10])


def check_box_point(control):
    """The middle of a check box's square, at its left edge."""
    left, top, _, bottom = control.rect
    return left + 6, (top + bottom) // 2


class Ui:
    """The program's windows as the tests see them: the inspector for their controls, the X
    display for clicks, geometry and screenshots."""

    def __init__(self, program, inspector, screen):
        self.program = program
        self.inspector = inspector
        self.screen = screen

    def view(self, caption, timeout=10):
        return wait_until(lambda: self.inspector.view(caption), timeout, interval=0.3)

    def closed(self, caption, timeout=5):
        return wait_until(lambda: self.inspector.view(caption) is None, timeout, interval=0.3)

    def x_window(self, caption):
        return wait_until(lambda: self.program.x_window(caption), 5, interval=0.2)

    def click(self, caption, point):
        window = self.x_window(caption)
        return bool(window) and self.screen.click(window, point)

    def control(self, caption, control_id, page_mark=None):
        view = self.inspector.view(caption)
        if view is None:
            return None
        parent = view.page_with(page_mark) if page_mark else view.window
        return view.find(control_id, parent) if parent else None

    def wait_for_control(self, caption, control_id, page_mark, condition, timeout=5):
        """Polls a control until the condition holds; returns the control last seen."""
        def matching():
            control = self.control(caption, control_id, page_mark)
            return control if control is not None and condition(control) else None
        wait_until(matching, timeout, interval=0.2)
        return self.control(caption, control_id, page_mark)

    def toggle_box(self, caption, control_id, page_mark=None):
        """Clicks a check box; returns its check state afterwards (None if not found)."""
        box = self.control(caption, control_id, page_mark)
        if box is None or not self.click(caption, check_box_point(box)):
            return None
        box = self.wait_for_control(caption, control_id, page_mark,
                                    lambda c, before=box.check: c.check != before)
        return box.check if box else None

    def press_button(self, caption, control_id):
        button = self.control(caption, control_id)
        clicked = button is not None and self.click(caption, button.centre())
        if not clicked:
            under = self.screen.window_under_pointer()
            name = self.program.session.xdotool("getwindowname", under) if under else None
            print(f"press_button {caption} {control_id}: {button and button.rect} "
                  f"{self.x_window(caption)} {under} {name} {self.screen.geometry(under)}")
        return clicked

    def choose_tab(self, index, page_mark):
        """Clicks a tab of the settings dialog; returns whether its page became visible."""
        view = self.inspector.view(SETTINGS)
        if view is None or len(view.tabs) <= index:
            return False
        if not self.click(SETTINGS, view.tabs[index].centre()):
            return False

        def page_shown():
            shown = self.inspector.view(SETTINGS)
            page = shown.page_with(page_mark) if shown else None
            return page is not None and page.visible
        return bool(wait_until(page_shown, 5, interval=0.2))

    def choose_exit_key(self, letter, index):
        """Clicks the exit row's key list, which drops it and gives it the focus, closes the
        list with Escape and types the letter, which selects that key. Escape goes only to a
        dropped list: on the dialog itself it would cancel it."""
        combo = self.control(SETTINGS, EXIT_KEY, HOST_PAGE_MARK)
        if combo is None or not self.click(SETTINGS, combo.centre()):
            return None
        dropped = self.wait_for_control(SETTINGS, EXIT_KEY, HOST_PAGE_MARK,
                                        lambda c: c.check == 1)
        if dropped is None or dropped.check != 1:
            return None
        self.program.session.xdotool("key", "Escape")
        self.wait_for_control(SETTINGS, EXIT_KEY, HOST_PAGE_MARK, lambda c: c.check == 0)
        self.program.session.xdotool("key", letter)
        combo = self.wait_for_control(SETTINGS, EXIT_KEY, HOST_PAGE_MARK,
                                      lambda c: c.cursel == index)
        return combo.cursel if combo else None

    def drawing(self, caption):
        """The size the picture with its command row is drawn at: the client area without
        the margins."""
        code, text = self.program.session.run(self.program.probe, "client", caption)
        if code != 0:
            return None
        width, height = (int(value) for value in text.split())
        return width - MARGINS[0], height - MARGINS[1]

    def open_settings(self, app):
        app.keys("ctrl+F7")
        return self.view(SETTINGS)

    def menu_height(self, app):
        """Opens the tray menu with Ctrl+F6 and returns its height in pixels, leaving it
        open."""
        app.keys("ctrl+F6")
        if not wait_until(self.program.menu_open, 10, interval=0.3):
            return None
        window = self.x_window("")
        geometry = self.screen.geometry(window) if window else None
        return geometry[3] if geometry else None


def shot(results, ui, name):
    results.check(f"screenshot {name}.png taken", ui.screen.shot(name) is not None)


def type_second_menu_entry(ui, app):
    """Picks the second language of the tray menu (the menu is open) and types k i."""
    ui.program.press_in_window("", "Down", "Down", "Return")
    wait_until(lambda: not ui.program.menu_open(), 5, interval=0.3)
    app.clear()
    app.keys("Home")
    app.type("ki")


def test_settings(results, session, app, ui):
    """Settings dialog: its tabs and pages, Cancel that changes nothing, OK that writes both
    files and takes effect at once."""
    program = ui.program
    program.write_config(config_text(("TalvornIME", "English"), ("Talvorn Indic", "Hindi")))
    plugin_settings = os.path.join(program.folder, PLUGIN_SETTINGS_NAME)
    with open(plugin_settings, "wb") as file:
        file.write(HAND_EDITED_PLUGIN_SETTINGS.encode("latin-1"))
    program.start()
    if not results.check("the program starts with English current", program.wait_until_ready()):
        return
    test_hidden_keyboard_window(results, app, ui)

    baseline_height = ui.menu_height(app)
    shot(results, ui, "tray-menu")
    type_second_menu_entry(ui, app)
    results.expect_equal("control: the second menu entry is Bengali (k i gives কি)",
                         app.wait_for_text("কি"), "কি")
    app.clear()
    app.keys("Home", "F9")
    app.type("ki")
    results.expect_equal("F9 returns to English", app.wait_for_text("ki"), "ki")
    test_about_box(results, app, ui)

    view = ui.open_settings(app)
    if not results.check("Ctrl+F7 opens the settings dialog", view is not None):
        return
    test_dialog_layout(results, app, ui, view)
    test_cancel(results, app, ui, plugin_settings)
    test_ok(results, app, ui, plugin_settings, baseline_height)


def test_hidden_keyboard_window(results, app, ui):
    """HideKeyboard=1: no keyboard window at start; Ctrl+F9 opens it with its box ticked."""
    results.check("with HideKeyboard=1 no keyboard window opens at start",
                  not wait_until(lambda: ui.inspector.view(KEYBOARD), 2, interval=0.3))
    app.keys("ctrl+F9")
    window = ui.view(KEYBOARD)
    box = window.find(HIDE_KEYBOARD_BOX) if window else None
    results.check("Ctrl+F9 opens the keyboard window with its box ticked",
                  box is not None and box.check == 1, repr(box and box.check))
    # The window never becomes active, so keys such as Alt+F4 do not reach it; its close box
    # does (Wine without a window manager draws no caption).
    ui.program.session.run(ui.program.probe, "close", KEYBOARD)
    results.check("the close box closes the keyboard window", ui.closed(KEYBOARD))


def test_about_box(results, app, ui):
    ui.program.choose_from_menu(app, "Up", "Up", "Return")
    view = ui.view(ABOUT)
    if results.check("the About box opens from the tray menu", view is not None):
        shot(results, ui, "about")
        check_texts_fit(results, view, "the About box")
    ui.program.press_in_window(ABOUT, "Escape")
    results.check("Escape hides the About box", ui.closed(ABOUT))


def test_dialog_layout(results, app, ui, view):
    results.expect_equal("the dialog has the host's tab and the plug-in's tab",
                         [tab.text for tab in view.tabs], TAB_TEXTS)
    check_texts_fit(results, view, "the settings dialog")
    app.keys("ctrl+F7")
    results.check("Ctrl+F7 with the dialog open opens no second one",
                  not wait_until(lambda: (ui.inspector.count(SETTINGS) or 0) > 1, 1.5,
                                 interval=0.3) and ui.inspector.count(SETTINGS) == 1)
    host, plugin = view.page_with(HOST_PAGE_MARK), view.page_with(PLUGIN_PAGE_MARK)
    results.check("the first tab shows the host page and hides the plug-in page",
                  host is not None and plugin is not None and host.visible
                  and not plugin.visible)
    exit_ctrl, exit_key = view.find(EXIT_CTRL, host), view.find(EXIT_KEY, host)
    results.check("the exit row shows Ctrl+Q from the configuration file",
                  exit_ctrl is not None and exit_ctrl.check == 1 and exit_key is not None
                  and exit_key.cursel == INDEX_Q and exit_key.text == "Q")
    hide = view.find(HIDE_KEYBOARD_OPTION, host)
    results.check("the page shows HideKeyboard=1 ticked", hide is not None and hide.check == 1)
    start = view.find(START_WITH_WINDOWS, host)
    results.check("without a Run value the start-with-Windows box is clear",
                  start is not None and start.check == 0 and run_value(ui.program.session) is None)
    shot(results, ui, "settings-talvornime")
    shown = ui.choose_tab(1, PLUGIN_PAGE_MARK)
    view = ui.inspector.view(SETTINGS)
    host = view.page_with(HOST_PAGE_MARK) if view else None
    results.check("a click on the second tab shows the plug-in page and hides the host page",
                  shown and host is not None and not host.visible)
    boxes = [view.find(1000 + number, view.page_with(PLUGIN_PAGE_MARK)) for number in range(24)]
    results.expect_equal("the plug-in page shows the 24 languages of its file ticked",
                         [(box.text, box.check) for box in boxes if box],
                         [(name, 1) for name in ALL_LANGUAGES])
    shot(results, ui, "settings-talvornindic")


def change_exit_key_and_bengali(results, ui, step):
    """On the open dialog: Bengali unticked and normalised text ticked on the plug-in page,
    the exit key W."""
    results.expect_equal(f"{step}: a click unticks Bengali",
                         ui.toggle_box(SETTINGS, BENGALI_BOX, PLUGIN_PAGE_MARK), 0)
    results.expect_equal(f"{step}: a click ticks normalised text",
                         ui.toggle_box(SETTINGS, NORMALIZED_TEXT_BOX, PLUGIN_PAGE_MARK), 1)
    results.check(f"{step}: the first tab comes back", ui.choose_tab(0, HOST_PAGE_MARK))
    results.expect_equal(f"{step}: the exit row's key list takes W",
                         ui.choose_exit_key("w", INDEX_W), INDEX_W)
    results.expect_equal(f"{step}: a click ticks the start-with-Windows box",
                         ui.toggle_box(SETTINGS, START_WITH_WINDOWS, HOST_PAGE_MARK), 1)


def test_cancel(results, app, ui, plugin_settings):
    program = ui.program
    host_before, plugin_before = read_bytes(program.config), read_bytes(plugin_settings)
    change_exit_key_and_bengali(results, ui, "Cancel")
    results.check("Cancel closes the dialog",
                  ui.press_button(SETTINGS, CANCEL_BUTTON) and ui.closed(SETTINGS))
    results.check("after Cancel talvornimeconfig.ini is byte for byte the same",
                  read_bytes(program.config) == host_before)
    results.check("after Cancel talvornindic.ini is byte for byte the same",
                  read_bytes(plugin_settings) == plugin_before)
    results.expect_equal("after Cancel there is no Run value", run_value(program.session), None)
    view = ui.open_settings(app)
    host = view.page_with(HOST_PAGE_MARK) if view else None
    plugin = view.page_with(PLUGIN_PAGE_MARK) if view else None
    exit_key = view.find(EXIT_KEY, host) if host else None
    bengali = view.find(BENGALI_BOX, plugin) if plugin else None
    results.check("reopened after Cancel, the dialog still shows Q and Bengali ticked",
                  exit_key is not None and exit_key.cursel == INDEX_Q and bengali is not None
                  and bengali.check == 1)


def test_ok(results, app, ui, plugin_settings, baseline_height):
    program = ui.program
    results.check("OK: the plug-in tab is chosen", ui.choose_tab(1, PLUGIN_PAGE_MARK))
    change_exit_key_and_bengali(results, ui, "OK")
    results.check("OK closes the dialog",
                  ui.press_button(SETTINGS, OK_BUTTON) and ui.closed(SETTINGS))
    results.expect_equal("OK writes the exit shortcut Ctrl+W to talvornimeconfig.ini",
                         program.config_value("ExitKey"), "10W")
    results.expect_equal("talvornimeconfig.ini then holds its fifteen lines and the keyboard "
                         "window's place", len(read_bytes(program.config).split(b"\r\n")), 20)
    languages = [name for name in ALL_LANGUAGES if name != "Bengali"]
    results.expect_equal("OK writes talvornindic.ini: its eight lines, Bengali left out, "
                         "normalised text on",
                         read_bytes(plugin_settings).decode("latin-1").split("\r\n"),
                         plugin_settings_lines(languages, "1"))
    test_run_value_removed(results, app, ui)

    height = ui.menu_height(app)
    results.check("the tray menu is one entry shorter",
                  height is not None and baseline_height is not None and height < baseline_height,
                  f"{baseline_height} then {height} pixels")
    type_second_menu_entry(ui, app)
    results.expect_equal("Bengali is gone from the menu: the second entry is Bodo (खि)",
                         app.wait_for_text("खि"), "खि")
    app.keys("ctrl+q")
    results.check("the old exit shortcut Ctrl+Q no longer ends the program",
                  program.wait_for_exit(timeout=2) is None)
    app.keys("ctrl+w")
    results.expect_equal("the new exit shortcut Ctrl+W ends the program with exit code 0",
                         program.wait_for_exit(), 0)


def test_run_value_removed(results, app, ui):
    """After OK with the box ticked: the Run value starts this program; the box shows it, and
    unticking it and OK removes the value."""
    session = ui.program.session
    results.expect_equal("OK writes the Run value TalvornIME: the program's quoted path",
                         (run_value(session) or "").lower(),
                         '"' + windows_path(ui.program.exe).lower() + '"')
    view = ui.open_settings(app)
    start = view.find(START_WITH_WINDOWS, view.page_with(HOST_PAGE_MARK)) if view else None
    results.check("reopened, the start-with-Windows box is ticked",
                  start is not None and start.check == 1)
    results.expect_equal("a click clears it", ui.toggle_box(SETTINGS, START_WITH_WINDOWS,
                                                            HOST_PAGE_MARK), 0)
    results.check("OK closes the dialog again",
                  ui.press_button(SETTINGS, OK_BUTTON) and ui.closed(SETTINGS))
    results.expect_equal("OK with the box cleared removes the Run value", run_value(session),
                         None)


def traced_help_launches(trace_path):
    """Command lines of the help viewer in the shell's trace of the program (the trace
    doubles every backslash)."""
    lines = read_bytes(trace_path).decode("utf-8", "replace").replace("\\\\", "\\")
    return [line for line in lines.splitlines()
            if "hh.exe" in line.lower() and ".chm" in line.lower()]


def help_viewer_processes(session):
    """(pid, command line) of the help viewers running for this session: Wine shows a
    program's Windows command line, which holds the session's folder."""
    found = []
    folder = session.root.replace("/", "\\")
    for pid in filter(str.isdigit, os.listdir("/proc")):
        command = read_bytes(f"/proc/{pid}/cmdline").replace(b"\0", b" ").decode(
            "utf-8", "replace")
        if "hh.exe" in command.lower() and folder in command:
            found.append((pid, command))
    return found


def test_keyboard_window(results, session, app, ui, dist):
    """The keyboard window at start, following F9 with its picture, its check box and its
    help button."""
    program = ui.program
    program.write_config(config_text(("Talvorn Indic", "Hindi"), ("TalvornIME", "English"),
                                     hide_keyboard=False))
    trace = os.path.join(session.root, "shell-trace.txt")
    program.process = session.launch(program.exe, debug="-all,+exec", stderr_path=trace)
    if not results.check("the program starts with Hindi current", program.wait_until_ready()):
        return
    window = ui.view(KEYBOARD)
    box = window.find(HIDE_KEYBOARD_BOX) if window else None
    results.check("with HideKeyboard=0 the keyboard window opens at start, its box clear",
                  box is not None and box.check == 0)
    if window:
        check_texts_fit(results, window, "the keyboard window")
    x_window = ui.x_window(KEYBOARD)
    hindi = ui.screen.geometry(x_window) if x_window else None
    if not results.check("the keyboard window is on the display", hindi is not None):
        return
    shot(results, ui, "keyboard-hindi")
    app.keys("ctrl+F9")
    results.check("Ctrl+F9 with the window open changes nothing",
                  not wait_until(lambda: (ui.inspector.count(KEYBOARD) or 0) != 1
                                 or ui.screen.geometry(x_window) != hindi, 1.5, interval=0.3))

    img = os.path.join(dist, "img")
    hindi_picture = gif_size(os.path.join(img, "talvornindic-hindi.gif"))
    english_picture = gif_size(os.path.join(img, "talvornime-english.gif"))
    def geometry_when(condition):
        def current():
            geometry = ui.screen.geometry(x_window)
            return geometry if geometry and condition(geometry) else None
        return wait_until(current, 5, interval=0.2)

    drawn = ui.drawing(KEYBOARD)
    results.check("the Hindi picture and its command row keep their proportions",
                  drawn is not None and proportional(drawn, composed(hindi_picture)),
                  f"drawn {drawn}, picture {hindi_picture}")
    app.keys("F9")
    english = geometry_when(lambda geometry: geometry != hindi)
    english_drawn = ui.drawing(KEYBOARD)
    results.check("F9 to English resizes the window for the English picture in place, as wide",
                  english is not None and english[:3] == hindi[:3] and english_drawn is not None
                  and english_drawn[0] == drawn[0]
                  and proportional(english_drawn, composed(english_picture)),
                  f"{hindi} then {english}, drawn {drawn} then {english_drawn}")
    shot(results, ui, "keyboard-english")
    app.keys("F9")
    back = geometry_when(lambda geometry: geometry[3] > english[3])
    results.check("F9 back to Hindi gives the Hindi size again",
                  back is not None and back[:3] == hindi[:3] and abs(back[3] - hindi[3]) <= 2,
                  f"{hindi} then {back}")

    results.expect_equal("a click ticks the window's box",
                         ui.toggle_box(KEYBOARD, HIDE_KEYBOARD_BOX), 1)
    results.check("the box writes HideKeyboard=1 at once",
                  wait_until(lambda: program.config_value("HideKeyboard") == "1", 5))
    viewer = test_detailed_help(results, session, ui, trace)
    app.keys("ctrl+q")
    results.expect_equal("Ctrl+Q ends the program with the keyboard window open",
                         program.wait_for_exit(), 0)
    if viewer:  # its toolbar icons show that it has drawn itself
        wait_until(lambda: ui.screen.colours(viewer) >= 32, 10, interval=0.5)
        shot(results, ui, "help")
    results.expect_equal("the exit keeps HideKeyboard=1", program.config_value("HideKeyboard"),
                         "1")


def composed(picture):
    return picture[0], picture[1] + COMMAND_ROW


def proportional(drawn, size):
    """The drawing has the size's proportions, to a pixel of rounding."""
    return abs(drawn[0] * size[1] - drawn[1] * size[0]) <= max(size)


def test_scaled_keyboard_window(results, app, ui, dist):
    """The Marathi picture is taller than the display (1024 by 768): its window is scaled down
    to fit, with the picture's proportions kept."""
    program = ui.program
    program.write_config(config_text(("Talvorn Indic", "Marathi"), ("Talvorn Indic", "Hindi"),
                                     hide_keyboard=False))
    program.start()
    if not results.check("the program starts with Marathi current", program.wait_until_ready()):
        return
    x_window = ui.x_window(KEYBOARD)
    marathi = wait_until(lambda: ui.screen.geometry(x_window) if x_window else None, 5)
    screen = ui.screen.geometry(ui.program.session.xdotool("search", "--maxdepth", "0",
                                                           "--name", "")[0])
    shot(results, ui, "keyboard-marathi-scaled")
    picture = gif_size(os.path.join(dist, "img", "talvornindic-marathi.gif"))
    drawn = ui.drawing(KEYBOARD)
    if not results.check("the Marathi window is on the display", marathi and screen and drawn,
                         f"{marathi} {screen} {drawn}"):
        return
    results.check("the Marathi window fits the display",
                  marathi[1] >= 0 and marathi[1] + marathi[3] <= screen[3]
                  and marathi[2] <= screen[2], f"window {marathi} on {screen}")
    results.check("the Marathi picture is drawn smaller, keeping its proportions",
                  drawn[1] < composed(picture)[1] and proportional(drawn, composed(picture)),
                  f"drawn {drawn}, picture {picture}")
    app.keys("ctrl+q")
    results.expect_equal("the program ends", program.wait_for_exit(), 0)


def test_detailed_help(results, session, ui, trace):
    results.check("the Show Detailed Help button is clicked",
                  ui.press_button(KEYBOARD, DETAILED_HELP_BUTTON))
    page = "\\help\\TalvornIME-TalvornIndicHelp.chm::/talvornindic-hindi.html"
    launches = wait_until(lambda: traced_help_launches(trace), 10, interval=0.2)
    results.check("the button opens the help viewer at the Hindi page of the help file",
                  any(page.lower() in line.lower() for line in launches or []),
                  repr(launches))
    viewers = wait_until(lambda: help_viewer_processes(session), 10, interval=0.2)
    results.check("the help viewer runs with that page", any(
        page.lower() in command.lower() for _, command in viewers or []), repr(viewers))
    def viewer_window():
        for pid, _ in viewers or []:
            windows = session.xdotool("search", "--onlyvisible", "--pid", pid)
            if windows:
                return windows[0]
        return None
    window = wait_until(viewer_window, 10, interval=0.3)
    results.check("the help viewer's window appears", window)
    return window


class TimeUp(Exception):
    """The runner's time limit ended the tests (SIGTERM); the session still closes."""


def stop_on_terminate(signal_number, frame):
    raise TimeUp("ended by SIGTERM")


def end_if_running(program):
    """A test that stopped half-way leaves its program running; the next one needs it gone
    (one instance at a time)."""
    if program.process is not None and program.process.poll() is None:
        program.process.kill()
        program.process.wait(timeout=10)
        wait_until(lambda: not program.icon_present(), 10, interval=0.3)


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    dist, bin_folder, screenshots, cli = (os.path.abspath(arg) for arg in sys.argv[1:])
    only = os.environ.get("UI_E2E_ONLY", "")  # e.g. "clicks" while working on one part
    started = time.monotonic()
    signal.signal(signal.SIGTERM, stop_on_terminate)
    results = Results()
    session = WineSession()
    try:
        session.start()
        probe = os.path.join(session.root, "probe.exe")
        shutil.copy(os.path.join(bin_folder, "probe.exe"), probe)
        inspector = Inspector(session, build_inspector(session.root))
        screen = Screen(session, screenshots)
        app = EditApp(session, os.path.join(bin_folder, "edit_app.exe"))
        if only in ("", "settings"):
            settings = Program(session, copy_program(session, dist, "settings", True), probe)
            test_settings(results, session, app, Ui(settings, inspector, screen))
            end_if_running(settings)
        keyboard = Program(session, copy_program(session, dist, "keyboard", True), probe)
        if only in ("", "keyboard"):
            test_keyboard_window(results, session, app, Ui(keyboard, inspector, screen), dist)
            end_if_running(keyboard)
            test_scaled_keyboard_window(results, app, Ui(keyboard, inspector, screen), dist)
            end_if_running(keyboard)
        if only in ("", "clicks"):
            notepad = Notepad(session, probe)
            test_clicks(results, keyboard, notepad, screen, cli)
            end_if_running(keyboard)
            test_program_languages(results, keyboard, notepad, app)
            end_if_running(keyboard)
    except Exception as error:  # a broken environment counts as a failure, not a crash
        results.check("the test run completes", False, repr(error))
    finally:
        session.close()
    print(f"({time.monotonic() - started:.0f} s)")
    print(f"{results.passed} passed, {results.failed} failed")
    return 0 if results.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
