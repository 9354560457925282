"""End-to-end tests of the distribution folder under Wine: TalvornIME with the TalvornIndic
plug-in types into another program's EDIT control.

    python3 e2e.py DIST_FOLDER BIN_FOLDER

DIST_FOLDER holds TalvornIME.exe and TalvornIndic.dll; BIN_FOLDER holds edit_app.exe and
probe.exe. Prints one line per check and "N passed, M failed"; exits 1 on any failure."""

import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import time

from update_service import UpdateService
from wine_session import EditApp, WineSession, wait_until

CONFIG_NAME = "talvornimeconfig.ini"
PLUGIN_CONFIG_NAME = "talvornindic.ini"
PROGRAM_NAME = "TalvornIME"
ALREADY_RUNNING = ("TalvornIME is already running. TalvornIME icon is placed in System Tray "
                   "(bottom right corner).\nClick on icon to open menu, select your language "
                   "and start typing.")
NO_KEYBOARD = ("TalvornIME did not find any keyboard layout. Please extract all the files and "
               "try to run it again.")
HOOK_TRACE = b"WH_KEYBOARD_LL"
KEYBOARD_WINDOW = "TalvornIME Keyboard"
SETTINGS_DIALOG = "TalvornIME Settings"
WINE_TRAY = "Wine System Tray"
UPDATE_TIME = "1700000000"
# DLLs that every Windows installation has; anything else would have to ship in the folder.
SYSTEM_DLLS = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll",
               "msvcrt.dll", "ole32.dll", "oleaut32.dll", "shell32.dll", "shlwapi.dll",
               "user32.dll", "uxtheme.dll", "version.dll", "winmm.dll", "ws2_32.dll"}
OBJDUMP = "x86_64-w64-mingw32-objdump"
DEFAULT_SHORTCUT_LINES = ["ToggleKey=00F9", "KeyboardKey=10F9", "HelpKey=10F8",
                          "SettingsKey=10F7", "MenuKey=10F6", "ExitKey=10Q"]


class Results:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, condition, detail=""):
        if condition:
            self.passed += 1
            print(f"PASS {name}")
        else:
            self.failed += 1
            print(f"FAIL {name}" + (f": {detail}" if detail else ""))
        sys.stdout.flush()
        return condition

    def expect_equal(self, name, actual, expected, note=""):
        detail = f"got {actual!r}, expected {expected!r}" + (f"; {note}" if note else "")
        return self.check(name, actual == expected, detail)


def config_text(current, last, check_for_update=False, hide_keyboard=True):
    """A prepared configuration: keyboard choices, no keyboard window and no update check
    unless asked for (the last check then lies long ago)."""
    lines = [f"CurrentSelectedKeyboard={current[0]}", f"CurrentSelectedLanguage={current[1]}",
             f"LastSelectedKeyboard={last[0]}", f"LastSelectedLanguage={last[1]}",
             f"HideKeyboard={int(hide_keyboard)}", f"CheckForUpdate={int(check_for_update)}",
             f"LastUpdateCheckedOn={UPDATE_TIME}"]
    return "".join(line + "\r\n" for line in lines)


def expected_config_lines(current, last):
    return ([f"CurrentSelectedKeyboard={current[0]}", f"CurrentSelectedLanguage={current[1]}",
             f"LastSelectedKeyboard={last[0]}", f"LastSelectedLanguage={last[1]}"]
            + DEFAULT_SHORTCUT_LINES
            + ["HideKeyboard=1", "BlockShortcutKey=0", "CheckForUpdate=0",
               f"LastUpdateCheckedOn={UPDATE_TIME}", "RememberProgramLanguage=0"])


def read_bytes(path):
    try:
        with open(path, "rb") as file:
            return file.read()
    except FileNotFoundError:
        return b""


class Program:
    """One copy of the distribution folder and the TalvornIME started from it."""

    def __init__(self, session, folder, probe):
        self.session = session
        self.folder = folder
        self.probe = probe
        self.exe = os.path.join(folder, "TalvornIME.exe")
        self.config = os.path.join(folder, CONFIG_NAME)
        self.process = None
        self.stderr_path = None
        self.starts = 0

    def write_config(self, text, plugin_text=None):
        """Writes the program's configuration and, when given, the plug-in's."""
        with open(self.config, "wb") as file:
            file.write(text.encode("latin-1"))
        if plugin_text is not None:
            with open(os.path.join(self.folder, PLUGIN_CONFIG_NAME), "wb") as file:
                file.write(plugin_text.encode("latin-1"))

    def kill_leftover(self):
        """Ends a copy that failed to end in an earlier case: it would hold the
        single-instance mutex and spoil the cases after it."""
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=10)

    def start(self, trace_path=None, update_port=None, wrapper=(), extra_env=None):
        self.kill_leftover()
        debug = "-all,+hook" if trace_path else None
        env = dict(extra_env or {})
        if update_port:
            env.update({"TALVORN_UPDATE_HOST": "127.0.0.1",
                        "TALVORN_UPDATE_PORT": str(update_port)})
        self.starts += 1
        self.stderr_path = trace_path or os.path.join(
            self.session.root, f"{os.path.basename(self.folder)}-{self.starts}.err")
        self.process = self.session.launch(self.exe, debug=debug, stderr_path=self.stderr_path,
                                           extra_env=env, wrapper=wrapper)
        return self.process

    def wine_output(self):
        """The end of what Wine wrote for the latest start (loader errors, crash reports)."""
        lines = read_bytes(self.stderr_path or "").decode("utf-8", "replace").splitlines()
        lines = [line for line in lines if "trace:hook" not in line]
        return "wine output: " + (" | ".join(lines[-5:]) if lines else "none")

    def config_value(self, key):
        for line in read_bytes(self.config).decode("latin-1").split("\r\n"):
            if line.startswith(key + "="):
                return line[len(key) + 1:]
        return None

    def icon_present(self):
        code, _ = self.session.run(self.probe, "icon")
        return code == 0

    def wait_until_ready(self):
        """The tray icon is added after the hook is installed."""
        return wait_until(self.icon_present, 30, interval=0.3)

    def message_box(self, timeout=20):
        def read():
            code, text = self.session.run(self.probe, "message", PROGRAM_NAME)
            return text[:-1] if code == 0 and text.endswith("\n") else None
        return wait_until(read, timeout, interval=0.3)

    def dismiss_message_box(self):
        self.session.run(self.probe, "dismiss", PROGRAM_NAME)

    def menu_open(self):
        code, _ = self.session.run(self.probe, "menu")
        return code == 0

    def about_box(self):
        """The two text lines of the About box while it is shown, else None."""
        code, text = self.session.run(self.probe, "about")
        return text.split("\n")[:2] if code == 0 else None

    def window_shown(self, caption):
        code, _ = self.session.run(self.probe, "window", caption)
        return code == 0

    def x_window(self, name):
        """The X window of one of the program's visible windows, by its name (a popup menu
        has an empty name)."""
        for window in self.session.xdotool("search", "--onlyvisible", "--pid",
                                           str(self.process.pid)):
            title = subprocess.run(["xdotool", "getwindowname", window], env=self.session.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            if title.stdout.decode("utf-8", "replace").strip() == name:
                return window
        return None

    def press_in_window(self, name, *keys):
        """Presses keys in one of the program's windows: X focus on that window sends the
        keys to it."""
        window = wait_until(lambda: self.x_window(name), 5)
        if window:
            self.session.xdotool("windowfocus", "--sync", window)
            self.session.xdotool("key", "--delay", "100", *keys)
        return bool(window)

    def click_tray_icon(self, button):
        """Clicks the icon in Wine's own tray window (there is no other tray on the display);
        it holds only this program's icon."""
        tray = self.session.xdotool("search", "--onlyvisible", "--name", f"^{WINE_TRAY}$")
        if tray:
            self.session.xdotool("mousemove", "--window", tray[0], "10", "10", "click", button)
        return bool(tray)

    def choose_from_menu(self, app, *keys):
        """Opens the tray menu with its shortcut Ctrl+F6 and picks an entry with the keys."""
        app.keys("ctrl+F6")
        opened = wait_until(self.menu_open, 10, interval=0.3)
        if opened:
            self.press_in_window("", *keys)
            wait_until(lambda: not self.menu_open(), 10, interval=0.3)
        return opened

    def wait_for_exit(self, process=None, timeout=15):
        process = process or self.process
        wait_until(lambda: process.poll() is not None, timeout)
        return process.poll()


def type_case(results, app, name, keys, expected):
    app.clear()
    app.keys("Home")  # ends the plug-in's word
    app.type(keys)
    results.expect_equal(name, app.wait_for_text(expected), expected)


def test_hindi_session(results, session, app, program):
    """Hindi typing, Ctrl chords, a second start, F9 to English and Ctrl+Q from the menu."""
    program.write_config(config_text(("Talvorn Indic", "Hindi"), ("TalvornIME", "English")))
    trace = os.path.join(session.root, "hook-trace.txt")
    program.start(trace_path=trace)
    if not results.check("the tray icon appears", program.wait_until_ready()):
        return
    results.check("the hook is installed (control for the no-plug-in case)",
                  HOOK_TRACE in read_bytes(trace))

    type_case(results, app, "Hindi: k a a gives का", "kaa", "का")
    type_case(results, app, "Hindi: h i n d I space gives हिंदी", "hindI ", "हिंदी ")
    type_case(results, app, "Hindi: n a m a s t e space", "namaste ", "नमस्ते ")
    test_window_change(results, session, app)

    # Copy and paste only work if Ctrl+C and Ctrl+V reach the application untouched; a
    # transliterated c or v would add Devanagari letters.
    type_case(results, app, "Hindi: k a a before the Ctrl chords", "kaa", "का")
    app.keys("shift+Home", "ctrl+c", "End", "ctrl+v")
    results.expect_equal("a key with Ctrl held is not transliterated (Ctrl+C, Ctrl+V)",
                         app.wait_for_text("काका"), "काका")

    second = program.session.launch(program.exe)
    results.expect_equal("a second start shows the already-running message",
                         program.message_box(), ALREADY_RUNNING)
    program.dismiss_message_box()
    results.expect_equal("the second start ends with exit code 0",
                         program.wait_for_exit(second), 0)
    results.check("the first copy keeps running", program.process.poll() is None)
    type_case(results, app, "the first copy still types Hindi", "kaa", "का")

    app.clear()
    app.keys("Home", "F9")
    app.type("kaa hindI")
    results.expect_equal("F9 switches to English: keys pass untouched",
                         app.wait_for_text("kaa hindI"), "kaa hindI")

    # Ctrl+Q while the tray menu is open; X focus stays where it is, so the menu stays open.
    app.keys("ctrl+F6")
    results.check("Ctrl+F6 opens the tray menu", wait_until(program.menu_open, 10, interval=0.3))
    session.xdotool("key", "ctrl+q")
    results.expect_equal("Ctrl+Q ends the program with exit code 0, even from an open menu",
                         program.wait_for_exit(), 0, program.wine_output())
    results.check("no tray icon after exit", not program.icon_present())
    results.expect_equal(
        "the configuration holds the fifteen lines with English current, Hindi last",
        read_bytes(program.config).decode("latin-1").split("\r\n"),
        expected_config_lines(("TalvornIME", "English"), ("Talvorn Indic", "Hindi")) + [""])


def test_window_change(results, session, app):
    """A key in another window starts a new word: after k in one window, a in the next gives
    the vowel अ instead of completing क."""
    other = EditApp(session, app.exe, "other_edit_text")
    app.clear()
    app.keys("Home")
    app.type("k")
    app.wait_for_text("क")
    other.type("a")
    results.expect_equal("a change of window resets the keyboard", other.wait_for_text("अ"),
                         "अ")
    other.process.kill()
    other.process.wait(timeout=10)


def test_modi_session(results, session, app, program):
    """Marathi Modi outside the Basic Multilingual Plane with smart backspace, then F9 back
    to Hindi."""
    program.write_config(config_text(("Talvorn Indic", "Marathi Modi"),
                                     ("Talvorn Indic", "Hindi"), hide_keyboard=False),
                         plugin_text="BackspaceEnabled=1\r\n")
    program.start()
    if not results.check("the program starts with Marathi Modi", program.wait_until_ready()):
        return
    results.check("the keyboard window opens at start-up",
                  wait_until(lambda: program.window_shown(KEYBOARD_WINDOW), 5, interval=0.3))
    # k a a gives KA and the AA sign; S h takes back SSA's two units for SHA.
    app.clear()
    app.keys("Home")
    app.type("kaaSh")
    expected = "\U0001160E\U00011630\U0001162C"
    results.expect_equal("Marathi Modi: k a a S h gives 𑘎𑘰𑘬", app.wait_for_text(expected),
                         expected)
    results.expect_equal("Marathi Modi arrives as surrogate pairs",
                         [hex(unit) for unit in app.units()],
                         ["0xd805", "0xde0e", "0xd805", "0xde30", "0xd805", "0xde2c"])
    # Smart backspace takes back the h: the injected Backspaces are not taken for the user's.
    app.keys("BackSpace")
    expected = "\U0001160E\U00011630\U0001162B"
    results.expect_equal("Backspace with smart backspace gives back 𑘎𑘰𑘫",
                         app.wait_for_text(expected), expected)
    app.clear()
    app.keys("Home", "F9")
    app.type("kaa")
    results.expect_equal("F9 switches back to Hindi", app.wait_for_text("का"), "का")
    test_tray_menu(results, app, program)


def test_tray_menu(results, app, program):
    """The tray menu, opened by a click on the icon or with Ctrl+F6: a language, the About
    box and Exit."""
    for button, name in (("1", "left"), ("3", "right")):
        clicked = program.click_tray_icon(button)
        results.check(f"a {name} click on the tray icon opens the menu",
                      clicked and wait_until(program.menu_open, 5, interval=0.3))
        program.press_in_window("", "Escape")
        wait_until(lambda: not program.menu_open(), 5, interval=0.3)

    # The menu starts with the enabled languages in name order: Assamese first.
    results.check("Ctrl+F6 opens the tray menu", program.choose_from_menu(app, "Down", "Return"))
    type_case(results, app, "the first menu entry selects Assamese", "ki", "কি")
    app.clear()
    app.keys("Home", "F9")
    app.type("kaa")
    results.expect_equal("F9 then returns to Hindi", app.wait_for_text("का"), "का")

    # From the bottom: Exit, then (across the separator) About.
    program.choose_from_menu(app, "Up", "Up", "Return")
    about = wait_until(program.about_box, 5, interval=0.3)
    results.check("the About entry shows the plug-in's name, version and copyright",
                  about is not None and about[0].startswith("Talvorn Indic 4.0.2 (")
                  and about[0].endswith(")"), repr(about))
    results.check("the About box shows the plug-in's description",
                  about is not None and about[1].startswith("Talvorn Indic"), repr(about))
    program.press_in_window("About TalvornIME", "Escape")
    results.check("Escape hides the About box",
                  wait_until(lambda: program.about_box() is None, 5, interval=0.3))
    results.check("the program keeps running with its icon",
                  program.process.poll() is None and program.icon_present())

    app.keys("ctrl+F7")
    results.check("Ctrl+F7 opens the settings dialog",
                  wait_until(lambda: program.window_shown(SETTINGS_DIALOG), 5, interval=0.3))
    program.choose_from_menu(app, "Up", "Return")
    results.expect_equal("the Exit entry ends the program, with its windows open",
                         program.wait_for_exit(), 0, program.wine_output())
    results.expect_equal(
        "the configuration records Hindi current and Assamese last",
        read_bytes(program.config).decode("latin-1").split("\r\n")[:4],
        expected_config_lines(("Talvorn Indic", "Hindi"), ("Talvorn Indic", "Assamese"))[:4])


def test_without_plugin(results, session, program):
    """A folder with the program alone: message, no hook, no icon, nothing saved."""
    prepared = config_text(("Talvorn Indic", "Hindi"), ("TalvornIME", "English"))
    program.write_config(prepared)
    trace = os.path.join(session.root, "hook-trace-no-plugin.txt")
    program.start(trace_path=trace)
    results.expect_equal("without the plug-in the no-keyboard message appears",
                         program.message_box(), NO_KEYBOARD)
    results.check("no tray icon while the message is shown", not program.icon_present())
    program.dismiss_message_box()
    results.expect_equal("the program then ends with exit code 0", program.wait_for_exit(), 0,
                         program.wine_output())
    results.check("no keyboard hook was installed", HOOK_TRACE not in read_bytes(trace))
    results.check("no tray icon after the end", not program.icon_present())
    results.expect_equal("the configuration file is left as it was",
                         read_bytes(program.config).decode("latin-1"), prepared)


def test_update_check(results, app, program):
    """The weekly check against a local service: its answer is shown, the time is recorded,
    and exit does not wait for a message box that is still open."""
    answer = "TalvornIME 4.1 is available."
    with UpdateService(answer) as service:
        program.write_config(config_text(("Talvorn Indic", "Hindi"), ("TalvornIME", "English")))
        program.start(update_port=service.port)
        program.wait_until_ready()
        time.sleep(2)
        results.expect_equal("with CheckForUpdate off the service is not asked",
                             len(service.requests), 0)
        app.keys("ctrl+q")
        program.wait_for_exit()
        results.expect_equal("with CheckForUpdate off the time of the last check stays",
                             program.config_value("LastUpdateCheckedOn"), UPDATE_TIME)

        program.write_config(config_text(("Talvorn Indic", "Hindi"), ("TalvornIME", "English"),
                                         check_for_update=True))
        started = int(time.time())
        program.start(update_port=service.port)
        results.expect_equal("the update service's answer is shown", program.message_box(),
                             answer, program.wine_output())
        path = service.requests[0][0] if service.requests else ""
        results.check("the request carries the version codes of host and plug-in",
                      path.startswith("/check-update?p=1&s=01030206&l1="), repr(path))
        program.dismiss_message_box()
        app.keys("ctrl+q")
        results.expect_equal("the program ends after the check", program.wait_for_exit(), 0,
                             program.wine_output())
        checked = program.config_value("LastUpdateCheckedOn") or ""
        results.check("the time of the check is saved",
                      checked.isdigit() and int(checked) >= started - 5, repr(checked))

        program.write_config(config_text(("Talvorn Indic", "Hindi"), ("TalvornIME", "English"),
                                         check_for_update=True))
        program.start(update_port=service.port)
        results.expect_equal("the answer is shown again after a check long ago",
                             program.message_box(), answer, program.wine_output())
        app.keys("ctrl+q")
        stopping = time.monotonic()
        code = program.wait_for_exit(timeout=10)
        results.check("exit with the answer still open takes at most a few seconds",
                      code == 0 and time.monotonic() - stopping < 5,
                      f"exit code {code} after {time.monotonic() - stopping:.1f} s; "
                      + program.wine_output())


# The tests run as root, for whom a folder's permissions mean nothing: the program runs without
# the capabilities that override them, so that a folder of mode 0555 really is read-only to it.
WITHOUT_OVERRIDES = ("setpriv", "--bounding-set", "-dac_override,-dac_read_search,-fowner")
SAVE_FAILURE = "TalvornIME could not save your settings in\n"


def make_read_only(folder):
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            os.chmod(path, 0o444)
    os.chmod(folder, 0o555)


def user_settings_folder(session):
    """%APPDATA%\\Talvorn of the prefix's user."""
    users = os.path.join(session.env["WINEPREFIX"], "drive_c", "users")
    return os.path.join(users, pwd.getpwuid(os.getuid()).pw_name, "AppData", "Roaming",
                        "Talvorn")


def test_read_only_folder(results, session, app_exe, program):
    """A program folder the user cannot write: both settings files move to %APPDATA%\\Talvorn,
    both deliverables read them there; where that cannot be written either, exit says so.
    Every program of the session ends first: the prefix's server starts again without the
    capabilities, and a new test application opens."""
    session.restart_server(WITHOUT_OVERRIDES)
    app = EditApp(session, app_exe, "read_only_edit_text")
    prepared = config_text(("TalvornIME", "English"), ("Talvorn Indic", "Hindi"))
    program.write_config(prepared, plugin_text="DigitInEnglish=1\r\n")
    plugin_file = os.path.join(program.folder, PLUGIN_CONFIG_NAME)
    make_read_only(program.folder)
    user = user_settings_folder(session)
    program.start(wrapper=WITHOUT_OVERRIDES)
    if not results.check("read-only folder: the program starts", program.wait_until_ready(),
                         program.wine_output()):
        return
    results.check("read-only folder: both files are copied to %APPDATA%\\Talvorn",
                  read_bytes(os.path.join(user, CONFIG_NAME)) == prepared.encode()
                  and read_bytes(os.path.join(user, PLUGIN_CONFIG_NAME)) == b"DigitInEnglish=1\r\n")
    app.clear()
    app.keys("Home", "F9")
    app.type("kaa1")
    results.expect_equal("read-only folder: the plug-in reads its copied file (Latin digits)",
                         app.wait_for_text("का1"), "का1")
    app.keys("ctrl+q")
    results.expect_equal("read-only folder: exit saves without a message", program.wait_for_exit(),
                         0, program.wine_output())
    results.expect_equal("read-only folder: the choice is saved in %APPDATA%\\Talvorn",
                         read_bytes(os.path.join(user, CONFIG_NAME)).split(b"\r\n")[1],
                         b"CurrentSelectedLanguage=Hindi")
    results.check("read-only folder: the program folder's files are untouched",
                  read_bytes(program.config) == prepared.encode()
                  and read_bytes(plugin_file) == b"DigitInEnglish=1\r\n")

    with open(os.path.join(user, PLUGIN_CONFIG_NAME), "wb") as file:
        file.write(b"DigitInEnglish=0\r\n")
    make_read_only(user)
    program.start(wrapper=WITHOUT_OVERRIDES)
    if not results.check("nothing writable: the program starts", program.wait_until_ready()):
        return
    app.clear()
    app.keys("Home")
    app.type("kaa1")
    results.expect_equal("the next start reads both files from %APPDATA%\\Talvorn (Hindi, "
                         "script digits)", app.wait_for_text("का१"), "का१")
    app.keys("ctrl+F7")
    wait_until(lambda: program.window_shown(SETTINGS_DIALOG), 5, interval=0.3)
    program.press_in_window(SETTINGS_DIALOG, "Return")  # OK saves both files
    message = program.message_box() or ""
    results.check("nothing writable: OK in the settings reports that they were not saved",
                  message.startswith(SAVE_FAILURE)
                  and "\\Roaming\\Talvorn\\talvornimeconfig.ini" in message, repr(message))
    program.dismiss_message_box()
    plugin_box = wait_until(lambda: program.session.run(program.probe, "message",
                                                        "Talvorn Indic")[0] == 0, 3,
                            interval=0.3)
    results.check("one message for both files: the plug-in's failed save adds none",
                  not plugin_box)
    app.keys("F9", "ctrl+q")
    results.check("nothing writable: the failed save at exit is not reported again",
                  program.message_box(timeout=3) is None)
    results.expect_equal("nothing writable: the program then ends", program.wait_for_exit(), 0,
                         program.wine_output())
    for folder in (program.folder, user):
        os.chmod(folder, 0o755)


def imported_dlls(path):
    dump = subprocess.run([OBJDUMP, "-p", path], stdout=subprocess.PIPE, check=True).stdout
    return {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump.decode())}


def test_imports(results, dist):
    """The folder runs on a bare Windows: no run-time DLL of the compiler is needed."""
    if shutil.which(OBJDUMP) is None:
        print(f"SKIP import check: {OBJDUMP} not found")
        return
    for name in ("TalvornIME.exe", "TalvornIndic.dll"):
        extra = imported_dlls(os.path.join(dist, name)) - SYSTEM_DLLS
        results.check(f"{name} imports only system DLLs", not extra, f"also imports {extra}")


def copy_program(session, dist, name, with_plugin):
    """A copy of the distribution folder (pictures and help included), with or without the
    plug-in."""
    folder = os.path.join(session.root, name)
    shutil.copytree(dist, folder)
    if not with_plugin:
        os.remove(os.path.join(folder, "TalvornIndic.dll"))
    return folder


class Stopped(Exception):
    """The run was stopped from outside (the time limit of run.sh)."""


def stop_on_signal(signum, frame):
    raise Stopped(f"stopped by signal {signum}")


def main():
    signal.signal(signal.SIGTERM, stop_on_signal)  # so that the clean-up below still runs
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    dist, bin_folder = (os.path.abspath(arg) for arg in sys.argv[1:])
    started = time.monotonic()
    results = Results()
    test_imports(results, dist)
    session = WineSession()
    try:
        session.start()
        probe = os.path.join(session.root, "probe.exe")
        shutil.copy(os.path.join(bin_folder, "probe.exe"), probe)
        app = EditApp(session, os.path.join(bin_folder, "edit_app.exe"))
        full = Program(session, copy_program(session, dist, "TalvornIME", True), probe)
        test_hindi_session(results, session, app, full)
        test_modi_session(results, session, app, full)
        test_update_check(results, app, full)
        full.kill_leftover()
        read_only = Program(session, copy_program(session, dist, "read-only", True), probe)
        test_read_only_folder(results, session, app.exe, read_only)  # ends app
        read_only.kill_leftover()
        bare = Program(session, copy_program(session, dist, "no-plugin", False), probe)
        test_without_plugin(results, session, bare)
    except Exception as error:  # a broken environment counts as a failure, not a crash
        results.check("the test run completes", False, repr(error))
    finally:
        session.close()
    print(f"({time.monotonic() - started:.0f} s)")
    print(f"{results.passed} passed, {results.failed} failed")
    return 0 if results.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
