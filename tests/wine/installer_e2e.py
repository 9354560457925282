"""End-to-end test of the per-user installer under Wine, in a fresh prefix: a silent install
with its files, shortcut and registry values; the installed program types; a reinstall over
the running program, through the installer's pages (photographed), keeps the settings; a
silent uninstall removes everything.

    python3 installer_e2e.py SETUP_EXE BIN_FOLDER SCREENSHOT_FOLDER

BIN_FOLDER holds edit_app.exe and probe.exe. Prints one line per check and
"N passed, M failed"; exits 1 on any failure."""

import os
import re
import shutil
import signal
import subprocess
import sys
import time

from e2e import PLUGIN_CONFIG_NAME, Program, Results, config_text, read_bytes, type_case
from ui_inspector import Inspector, build_inspector
from ui_screen import Screen
from wine_session import EditApp, WineSession, wait_until

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TalvornIME"
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
RUN_VALUE = "TalvornIME"
UNINSTALLER = "Uninstall TalvornIME.exe"
SETUP_WINDOW = "TalvornIME Setup"
UNINSTALL_WINDOW = "TalvornIME Uninstall"
PLUGIN_SETTINGS = "BackspaceEnabled=1\r\nDigitInEnglish=1\r\n"
REG_LINE = re.compile(r"^    (.+?)    (REG_[A-Z_]+)(?:    (.*))?$")


class Installation:
    """The prefix's view of the installer: its paths, registry values and runs."""

    def __init__(self, session, setup):
        self.session = session
        self.setup = setup
        self.dist = os.path.join(os.path.dirname(setup), "TalvornIME")
        self.local_appdata, self.appdata = self.command("echo %LOCALAPPDATA%&echo %APPDATA%")
        self.folder = self.local_appdata + r"\Programs\Talvorn"
        self.exe = self.folder + r"\TalvornIME.exe"
        self.shortcut = self.appdata + r"\Microsoft\Windows\Start Menu\Programs\TalvornIME.lnk"

    def wine(self, *args, timeout=60):
        result = subprocess.run(["wine", *args], env=self.session.env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, timeout=timeout)
        return result.returncode, result.stdout.decode("utf-8", "replace")

    def command(self, line):
        return self.wine("cmd", "/c", line)[1].split()

    def unix(self, path):
        """The prefix's file for a path on drive C."""
        assert path[:3].upper() == "C:\\", path
        return os.path.join(self.session.env["WINEPREFIX"], "drive_c",
                            *path[3:].split("\\"))

    def values(self, key):
        """The key's values as {name: data}, or None when the key does not exist."""
        code, text = self.wine("reg", "query", key)
        if code != 0:
            return None
        found = {}
        for line in text.splitlines():
            match = REG_LINE.match(line.rstrip("\r"))
            if match:
                found[match.group(1)] = match.group(3) or ""
        return found

    def run_value(self):
        return (self.values(RUN_KEY) or {}).get(RUN_VALUE)

    def install_silently(self):
        return self.wine(self.setup, "/S", timeout=120)[0]

    def uninstall_silently(self):
        """The uninstaller runs from a copy of itself and returns at once: waits until the
        folder has gone."""
        code = self.wine(self.unix(self.folder + "\\" + UNINSTALLER), "/S")[0]
        gone = wait_until(lambda: not os.path.exists(self.unix(self.folder)), 30, interval=0.3)
        return code == 0 and gone


def file_tree(folder):
    """Every file under the folder, as sorted relative paths."""
    return sorted(os.path.relpath(os.path.join(parent, name), folder)
                  for parent, _, names in os.walk(folder) for name in names)


def expected_uninstall_entry(folder):
    uninstaller = f'"{folder}\\{UNINSTALLER}"'
    return {"DisplayName": "TalvornIME", "DisplayVersion": "4.0.2",
            "DisplayIcon": f'"{folder}\\TalvornIME.exe",0', "UninstallString": uninstaller,
            "QuietUninstallString": uninstaller + " /S", "InstallLocation": folder,
            "NoModify": "0x1", "NoRepair": "0x1"}


def test_silent_install(results, installation):
    results.expect_equal("the silent install ends with exit code 0",
                         installation.install_silently(), 0)
    installed = file_tree(installation.unix(installation.folder))
    results.expect_equal("LOCALAPPDATA\\Programs\\Talvorn holds the distribution and the "
                         "uninstaller", installed,
                         sorted(file_tree(installation.dist) + [UNINSTALLER]),
                         f"{len(installed)} files")
    shortcut = read_bytes(installation.unix(installation.shortcut))
    results.check("the Start-menu shortcut TalvornIME points at the program",
                  any(name in shortcut for name in (b"TalvornIME.exe",
                                                    "TalvornIME.exe".encode("utf-16-le"))))
    entry = installation.values(UNINSTALL_KEY) or {}
    size = entry.pop("EstimatedSize", "0x0")
    results.expect_equal("the uninstall entry holds its values", entry,
                         expected_uninstall_entry(installation.folder))
    results.check("the uninstall entry gives the size in KB", int(size, 16) > 1000, size)
    results.expect_equal("start with Windows is ticked by default: the Run value",
                         installation.run_value(), f'"{installation.exe}"')


def start_and_type(results, installation, probe, app):
    """Starts what the Run value names, with Hindi chosen, and types h i n d I; then F9 makes
    English current, in memory only until the program ends."""
    exe = installation.unix((installation.run_value() or "").strip('"') or installation.exe)
    program = Program(installation.session, os.path.dirname(exe), probe)
    program.write_config(config_text(("Talvorn Indic", "Hindi"), ("TalvornIME", "English")),
                         plugin_text=PLUGIN_SETTINGS)
    program.start()
    if results.check("the installed program starts", program.wait_until_ready()):
        type_case(results, app, "the installed program types h i n d I as हिंदी", "hindI",
                  "हिंदी")
    app.keys("F9")
    return program


class Pages:
    """The installer's window, its pages read by the inspector and photographed."""

    def __init__(self, session, inspector, screen, caption):
        self.session = session
        self.inspector = inspector
        self.screen = screen
        self.caption = caption

    def view(self):
        """The window's controls, or None. Its title ends in a space on some pages."""
        return self.inspector.view(self.caption) or self.inspector.view(self.caption + " ")

    def window(self):
        found = self.session.xdotool("search", "--onlyvisible", "--name", f"^{self.caption} ?$")
        return found[0] if found else None

    def shows(self, text, timeout=20):
        def found():
            view = self.view()
            return view is not None and any(c.visible and c.text == text for c in view.controls)
        return bool(wait_until(found, timeout, interval=0.3))

    def shot(self, name):
        window = self.window()
        if window is None:
            return None
        path = os.path.join(self.screen.folder, name + ".png")
        taken = subprocess.run(["import", "-window", window, path], env=self.session.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        return path if taken.returncode == 0 else None

    def press(self, key):
        window = self.window()
        if window is not None:
            self.session.xdotool("windowfocus", "--sync", window)
            self.session.xdotool("key", key)


def test_interactive_reinstall(results, installation, pages, program):
    """Welcome, components, finish: Next, Install and Finish with the keyboard. The running
    program is ended first (it saves what F9 changed) and started again at the end."""
    session = installation.session
    setup = session.launch(installation.setup)
    steps = (("Welcome to TalvornIME Setup", "installer-welcome"),
             ("Choose Components", "installer-components"),
             ("Completing TalvornIME Setup", "installer-finish"))
    for text, name in steps:
        if not results.check(f"the installer shows \"{text}\"", pages.shows(text)):
            return
        results.check(f"screenshot {name}.png taken", pages.shot(name) is not None)
        pages.press("Return")
        if name == "installer-components":
            results.expect_equal("Install ends the running program, which saves its settings",
                                 program.wait_for_exit(), 0, program.wine_output())
    results.expect_equal("the installer ends with exit code 0", program.wait_for_exit(setup), 0)
    results.check("Finish starts TalvornIME", program.wait_until_ready())
    results.expect_equal("the reinstall keeps the plug-in's settings file",
                         read_bytes(os.path.join(program.folder, PLUGIN_CONFIG_NAME)).decode(
                             "latin-1"), PLUGIN_SETTINGS)
    results.expect_equal("the reinstall keeps the program's settings, F9's change included",
                         [program.config_value(key) for key in
                          ("CurrentSelectedLanguage", "LastSelectedLanguage")],
                         ["English", "Hindi"])


def test_silent_reinstall_keeps_run_choice(results, installation, program):
    """With start with Windows switched off (as the settings page does), a silent reinstall
    over the running program leaves it off."""
    installation.wine("reg", "delete", RUN_KEY, "/v", RUN_VALUE, "/f")
    results.expect_equal("the silent reinstall ends with exit code 0",
                         installation.install_silently(), 0)
    results.check("the silent reinstall ended the running program",
                  wait_until(lambda: not program.icon_present(), 10, interval=0.3))
    results.expect_equal("start with Windows stays off", installation.run_value(), None)


def test_silent_uninstall(results, installation, program, pages):
    """The uninstaller's confirmation page, cancelled; then a silent uninstall of the running
    program with start with Windows on."""
    session = installation.session
    installation.wine("reg", "add", RUN_KEY, "/v", RUN_VALUE, "/d", f'"{installation.exe}"',
                      "/f")
    session.launch(installation.unix(installation.folder + "\\" + UNINSTALLER))
    if results.check("the uninstaller asks first", pages.shows("Uninstall TalvornIME")):
        results.check("screenshot uninstaller-confirm.png taken",
                      pages.shot("uninstaller-confirm") is not None)
        pages.press("Escape")
        results.check("Cancel closes the uninstaller",
                      wait_until(lambda: pages.view() is None, 10))
    program.start()
    if not results.check("the program runs before the uninstall", program.wait_until_ready()):
        return
    results.check("the silent uninstall removes the program folder",
                  installation.uninstall_silently())
    results.expect_equal("the uninstaller ends the running program", program.wait_for_exit(), 0,
                         program.wine_output())
    results.check("the Start-menu shortcut is gone",
                  not os.path.exists(installation.unix(installation.shortcut)))
    results.expect_equal("the Run value is gone", installation.run_value(), None)
    results.expect_equal("the uninstall entry is gone", installation.values(UNINSTALL_KEY), None)


class Stopped(Exception):
    """The run was stopped from outside (the time limit of the runner)."""


def stop_on_signal(signum, frame):
    raise Stopped(f"stopped by signal {signum}")


def main():
    signal.signal(signal.SIGTERM, stop_on_signal)
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    setup, bin_folder, screenshots = (os.path.abspath(arg) for arg in sys.argv[1:])
    started = time.monotonic()
    results = Results()
    session = WineSession()
    # No desktop menu entries or shell files outside the session for the new shortcut.
    session.env["WINEDLLOVERRIDES"] += ";winemenubuilder.exe=d"
    session.env["HOME"] = session.root
    try:
        session.start()
        probe = os.path.join(session.root, "probe.exe")
        shutil.copy(os.path.join(bin_folder, "probe.exe"), probe)
        screen = Screen(session, screenshots)
        inspector = Inspector(session, build_inspector(session.root))
        installation = Installation(session, setup)
        app = EditApp(session, os.path.join(bin_folder, "edit_app.exe"))
        test_silent_install(results, installation)
        program = start_and_type(results, installation, probe, app)
        test_interactive_reinstall(results, installation,
                                   Pages(session, inspector, screen, SETUP_WINDOW), program)
        test_silent_reinstall_keeps_run_choice(results, installation, program)
        test_silent_uninstall(results, installation, program,
                              Pages(session, inspector, screen, UNINSTALL_WINDOW))
    except Exception as error:  # a broken environment counts as a failure, not a crash
        results.check("the test run completes", False, repr(error))
    finally:
        session.close()
    print(f"({time.monotonic() - started:.0f} s)")
    print(f"{results.passed} passed, {results.failed} failed")
    return 0 if results.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
