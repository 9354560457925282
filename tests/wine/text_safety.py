"""Tests under Wine of what happens around the typing: a click or another focused control
starts a new word, a browser's inline completion does not eat a letter, Caps Lock does not
change the letters, Backspaces match what one Backspace deletes in the application, and the
watchdog brings back a hook that was removed.

    python3 text_safety.py DIST_FOLDER BIN_FOLDER

The test application edit_app.exe imitates the other applications' text boxes; copies of it
run under the process names the program looks for (chrome.exe, EXCEL.EXE, WINWORD.EXE).
Prints one line per check and "N passed, M failed"; exits 1 on any failure."""

import os
import shutil
import signal
import sys
import time

from e2e import Program, Results, Stopped, config_text, copy_program, stop_on_signal
from wine_session import EditApp, WineSession, wait_until

HINDI = ("Talvorn Indic", "Hindi")
MODI = ("Talvorn Indic", "Marathi Modi")
# The second field of the two-field application.
SECOND_FIELD = "abc"
DROP_HOOK_MS = 3000
INJECTED_TAG = 0x54616C76


def app_named(session, bin_folder, name, *options):
    """A copy of the test application under another program's name."""
    folder = os.path.join(session.root, "apps", os.path.splitext(name)[0])
    os.makedirs(folder, exist_ok=True)
    exe = os.path.join(folder, name)
    shutil.copy(os.path.join(bin_folder, "edit_app.exe"), exe)
    return EditApp(session, exe, name, options)


def close(app):
    app.process.kill()
    app.process.wait(timeout=10)


def focus_once(app):
    """Makes the window active, and gives Wine time to finish the change of focus: keys
    that arrive while it still goes on may reach another window."""
    app.focus()
    time.sleep(0.2)


def typed_in(app, keys):
    """The text after a fresh start of the fields and the keys typed (Home first, which
    starts a new word)."""
    app.clear()
    focus_once(app)
    app.session.xdotool("key", "Home")
    app.session.xdotool("type", "--delay", "60", keys)
    time.sleep(0.3)
    return app.text()


def second_field(app):
    """A click at the end and one at the start of the second field: xdotool arguments."""
    path = app.output + ".field2"
    wait_until(lambda: os.path.exists(path), 5)
    with open(path) as file:
        left, top, right, bottom = (int(value) for value in file.read().split())
    middle = str((top + bottom) // 2)
    return (["mousemove", str(right - 8), middle, "click", "1"],
            ["mousemove", str(left + 3), middle, "click", "1"])


def test_new_word_on_click_and_focus(results, session, bin_folder):
    """k in one place, then h somewhere else: without a new word the h's Backspace would
    delete the user's own letter and retype क as ख."""
    app = EditApp(session, os.path.join(bin_folder, "edit_app.exe"), "two_fields",
                  ("--two-fields",))
    click_end, click_start = second_field(app)
    expected = f"क\n{SECOND_FIELD}ह"

    app.clear()
    focus_once(app)
    session.xdotool("type", "--delay", "60", "k")
    app.wait_for_text(f"क\n{SECOND_FIELD}")
    open(app.output + ".focus2", "wb").close()  # the program moves the focus itself
    wait_until(lambda: not os.path.exists(app.output + ".focus2"), 5)
    session.xdotool("type", "--delay", "60", "h")
    results.expect_equal("another focused control in the same window starts a new word",
                         app.wait_for_text(expected), expected)

    app.clear()
    focus_once(app)
    session.xdotool("type", "--delay", "60", "k")
    app.wait_for_text(f"क\n{SECOND_FIELD}")
    session.xdotool(*click_end)
    session.xdotool("type", "--delay", "60", "h")
    results.expect_equal("a click into the second field starts a new word",
                         app.wait_for_text(expected), expected)

    # A click inside the same field moves the caret but not the focus: only the mouse hook
    # can tell.
    app.clear()
    session.xdotool(*click_end)
    session.xdotool("type", "--delay", "60", "k")
    app.wait_for_text(f"\n{SECOND_FIELD}क")
    session.xdotool(*click_start)
    session.xdotool("type", "--delay", "60", "h")
    expected = f"\nह{SECOND_FIELD}क"
    results.expect_equal("a click inside the same field starts a new word",
                         app.wait_for_text(expected), expected)
    close(app)


def test_inline_completion(results, session, bin_folder):
    """The imitated address bar completes कमल after क: kh must give ख, khabar खबर."""
    browser = app_named(session, bin_folder, "chrome.exe", "--complete")
    for keys, expected in (("kh", "ख"), ("khabar", "खबर")):
        results.expect_equal(f"in a browser's completing field {keys} gives {expected}",
                             typed_in(browser, keys), expected)
    close(browser)

    plain = app_named(session, bin_folder, "msedge.exe")
    results.expect_equal("in a browser's plain field the throwaway character leaves no trace",
                         typed_in(plain, "khabar"), "खबर")
    close(plain)

    # Control: the same completing field under a name the program does not know as a browser
    # shows the fault the throwaway character prevents.
    other = app_named(session, bin_folder, "completer.exe", "--complete")
    results.expect_equal("control: elsewhere the completion eats the letter",
                         typed_in(other, "khabar"), "कखबर")
    close(other)


def test_injected_backspaces(results, session, bin_folder):
    """Remote-desktop clients drop a Backspace without a scan code; the program's own events
    carry its tag."""
    app = EditApp(session, os.path.join(bin_folder, "edit_app.exe"), "backspaces",
                  ("--log-backspaces",))
    results.expect_equal("k h gives ख", typed_in(app, "kh"), "ख")
    try:
        with open(app.output + ".keys") as file:
            lines = file.read().split()
    except FileNotFoundError:
        lines = []
    results.expect_equal("the injected Backspace carries the scan code 0E and the tag",
                         lines, ["e", f"{INJECTED_TAG:x}"])
    close(app)


def test_caps_lock(results, session, bin_folder):
    """Caps Lock left on does not turn t (त) into T (ट)."""
    app = EditApp(session, os.path.join(bin_folder, "edit_app.exe"), "caps")
    app.clear()
    focus_once(app)
    session.xdotool("key", "Caps_Lock")
    session.xdotool("type", "--delay", "60", "tI")
    results.expect_equal("with Caps Lock on, t I still gives ती", app.wait_for_text("ती"), "ती")
    session.xdotool("key", "Caps_Lock")
    close(app)


def test_deletion_granularity(results, session, bin_folder, program):
    """Applications that delete a whole cluster or a whole character per Backspace."""
    excel = app_named(session, bin_folder, "EXCEL.EXE", "--delete=cluster")
    for keys, expected in (("kSh", "क्ष"), ("google", "गूग्ले"), ("tumhee", "तुम्ही")):
        results.expect_equal(f"a cell editor deleting clusters: {keys} gives {expected}",
                             typed_in(excel, keys), expected)
    # After End the word starts afresh; the anusvara typed then belongs to हा, which one
    # Backspace would take with it: the minus reaches the cell unchanged instead.
    typed_in(excel, "haa")
    session.xdotool("key", "End")
    session.xdotool("type", "--delay", "60", "M-")
    results.expect_equal("a cell editor deleting clusters: h a a, End, M - keeps हा",
                         excel.wait_for_text("हां-"), "हां-")
    close(excel)
    control = app_named(session, bin_folder, "cells.exe", "--delete=cluster")
    results.expect_equal("control: Wine's unit count in that editor deletes too much",
                         typed_in(control, "kSh"), "्ष")
    close(control)

    word = app_named(session, bin_folder, "WINWORD.EXE", "--delete=character")
    expected = "\U0001160E\U00011630\U0001162C"
    word.clear()
    focus_once(word)
    session.xdotool("key", "Home", "F9")  # Marathi Modi, the last language
    session.xdotool("type", "--delay", "60", "kaaSh")
    results.expect_equal("an editor deleting characters: Marathi Modi k a a S h gives 𑘎𑘰𑘬",
                         word.wait_for_text(expected), expected)
    session.xdotool("key", "F9", "ctrl+q")
    results.expect_equal("the program ends", program.wait_for_exit(), 0, program.wine_output())
    close(word)


def typed_until(app, keys, wanted, tries, pause):
    """What the keys type, tried again after a pause until it is what is wanted: for a
    change that a timer of the program makes, which a loaded machine delays."""
    text = typed_in(app, keys)
    for _ in range(tries - 1):
        if text == wanted:
            break
        time.sleep(pause)
        text = typed_in(app, keys)
    return text


def test_watchdog(results, session, bin_folder, program):
    """The test switch removes the keyboard hook a few seconds after start; the watchdog
    sees the input the hook missed and installs it again."""
    app = EditApp(session, os.path.join(bin_folder, "edit_app.exe"), "watchdog")
    program.write_config(config_text(HINDI, MODI))
    started = time.monotonic()
    program.start(extra_env={"TALVORN_TEST_DROP_HOOK_MS": str(DROP_HOOK_MS)})
    if not results.check("the program starts with the test switch", program.wait_until_ready()):
        return
    results.expect_equal("before the drop, k a a gives का", typed_in(app, "kaa"), "का")
    time.sleep(max(0.0, DROP_HOOK_MS / 1000 + 0.5 - (time.monotonic() - started)))
    # A loaded machine starts the program, and so its timer, later than asked: until the
    # hook is gone the keys still type का, so try again for a few seconds.
    results.expect_equal("control: once the hook is gone, keys arrive untouched",
                         typed_until(app, "kaa", "kaa", tries=9, pause=0.5), "kaa")
    time.sleep(3)  # the watchdog's interval and the age of missed input
    # On a loaded machine the watchdog's timer comes late too; keys typed meanwhile are more
    # missed input, which it must see as well.
    results.expect_equal("after the watchdog's interval, k a a gives का again",
                         typed_until(app, "kaa", "का", tries=11, pause=1), "का")
    app.keys("ctrl+q")
    results.expect_equal("the program ends", program.wait_for_exit(), 0, program.wine_output())
    close(app)


def main():
    signal.signal(signal.SIGTERM, stop_on_signal)
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    dist, bin_folder = (os.path.abspath(arg) for arg in sys.argv[1:])
    started = time.monotonic()
    results = Results()
    session = WineSession()
    try:
        session.start()
        probe = os.path.join(session.root, "probe.exe")
        shutil.copy(os.path.join(bin_folder, "probe.exe"), probe)
        program = Program(session, copy_program(session, dist, "TalvornIME", True), probe)
        program.write_config(config_text(HINDI, MODI))
        program.start()
        if results.check("the program starts", program.wait_until_ready()):
            test_new_word_on_click_and_focus(results, session, bin_folder)
            test_inline_completion(results, session, bin_folder)
            test_caps_lock(results, session, bin_folder)
            test_injected_backspaces(results, session, bin_folder)
            test_deletion_granularity(results, session, bin_folder, program)
            test_watchdog(results, session, bin_folder, program)
        program.kill_leftover()
    except (Exception, Stopped) as error:
        results.check("the test run completes", False, repr(error))
    finally:
        session.close()
    print(f"({time.monotonic() - started:.0f} s)")
    print(f"{results.passed} passed, {results.failed} failed")
    return 0 if results.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
