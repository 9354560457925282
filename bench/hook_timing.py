"""Time spent inside TalvornIME's keyboard hook under Wine: about 1,000 typed keys and 50
language toggles (F9) into a text box, measured by the program itself (the environment
variable TALVORN_HOOK_TIMING), then the median, 99th percentile and maximum of each.

    python3 bench/hook_timing.py [BUILD_FOLDER]     (default build/windows)

Needs the Windows build (cmake --preset windows && cmake --build --preset windows) and what
tests/wine/run.sh installs. A benchmark, not a test: it prints figures and fails only when
it could not measure."""

import os
import shutil
import statistics
import sys
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(REPO, "tests", "wine"))

from e2e import Program, config_text, copy_program  # noqa: E402
from wine_session import EditApp, WineSession, wait_until, windows_path  # noqa: E402

VK_F9 = 0x78
# Hindi words as typed; about 1,000 keys in all.
WORDS = ("namaste hindI bhaaShaa kitaab ghar paanI duniyaa prakaash vidyaalay samaachaar "
         "kShetr shrImaan gyaan ").split(" ")
KEYS = 1000
TOGGLES = 50


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def report(name, values):
    if not values:
        print(f"{name}: no samples")
        return
    print(f"{name}: {len(values)} calls, median {statistics.median(values):.1f} µs, "
          f"p99 {percentile(values, 0.99):.1f} µs, max {max(values):.1f} µs")


def type_keys(app, session):
    typed = 0
    toggles = 0
    words = 0
    while typed < KEYS:
        word = WORDS[words % len(WORDS)] + " "
        words += 1
        session.xdotool("type", "--delay", "8", word)
        typed += len(word)
        if toggles < TOGGLES and words % 2 == 0:
            # There and back: into English and into Hindi again, which rebuilds its rules.
            session.xdotool("key", "--delay", "30", "F9", "F9")
            toggles += 2
        if words % 8 == 0:
            app.clear()
            app.focus()
    while toggles < TOGGLES:
        session.xdotool("key", "--delay", "30", "F9", "F9")
        toggles += 2
    return typed, toggles


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build",
                                                                               "windows"))
    dist, bin_folder = os.path.join(build, "dist", "TalvornIME"), os.path.join(build, "bin")
    session = WineSession()
    try:
        session.start()
        probe = os.path.join(session.root, "probe.exe")
        shutil.copy(os.path.join(bin_folder, "probe.exe"), probe)
        program = Program(session, copy_program(session, dist, "TalvornIME", True), probe)
        program.write_config(config_text(("Talvorn Indic", "Hindi"), ("TalvornIME", "English")))
        timing = os.path.join(session.root, "hook-timing.txt")
        program.start(extra_env={"TALVORN_HOOK_TIMING": windows_path(timing)})
        if not program.wait_until_ready():
            print("the program did not start")
            return 1
        app = EditApp(session, os.path.join(bin_folder, "edit_app.exe"))
        app.focus()
        typed, toggles = type_keys(app, session)
        time.sleep(0.5)
        app.keys("ctrl+q")
        program.wait_for_exit()
        if not wait_until(lambda: os.path.exists(timing), 5):
            print("no timing file was written")
            return 1
        keys, own_keys, toggle_times, injected = [], [], [], []
        with open(timing) as file:
            for line in file:
                virtual_key, is_injected, down, _, micros, in_send_input = line.split()
                if is_injected == "1":
                    injected.append(float(micros))
                elif down == "1" and int(virtual_key) == VK_F9:
                    toggle_times.append(float(micros))
                elif down == "1":
                    keys.append(float(micros))
                    own_keys.append(float(micros) - float(in_send_input))
        print(f"typed {typed} keys and {toggles} toggles under Wine")
        report("key (press of a typed key)", keys)
        report("key without the time in SendInput", own_keys)
        report("toggle (F9)", toggle_times)
        report("the program's own injected events", injected)
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
