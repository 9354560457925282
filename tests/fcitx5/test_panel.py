#!/usr/bin/python3
"""A stand-in for the desktop's input-method panel: it speaks fcitx5's kimpanel protocol
on the session bus (the panel KDE Plasma shows), so that the tests see the input method's
menu as a panel receives it and choose its items as a click would.

Commands on standard input, one a line, answers on standard output:
    properties       the menu as last registered: one line "KEY<TAB>LABEL<TAB>HINTS" per
                     item (KEY without "/Fcitx/"), submenus' items after their item with
                     two spaces before KEY once the panel asked for the submenu, then "end"
    trigger KEY      what a click on that item does; answers "ok"
"ready" is printed once the panel owns its name. Run with Debian's /usr/bin/python3."""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PANEL = "org.kde.impanel"
INPUT_METHOD = "org.kde.kimpanel.inputmethod"


def parsed(status):
    """KEY:LABEL:ICON:TIP:HINTS; the key starts with /Fcitx/."""
    key, label, _icon, _tip, hints = (status.split(":", 4) + [""] * 5)[:5]
    return key.removeprefix("/Fcitx/"), label, hints


class Panel(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/kde/impanel")
        self.properties = []
        self.submenus = {}

    @dbus.service.signal(PANEL, signature="s")
    def TriggerProperty(self, key):
        pass

    @dbus.service.signal(PANEL, signature="")
    def PanelCreated(self):
        pass

    def registered(self, statuses):
        self.properties = [parsed(str(status)) for status in statuses]

    def updated(self, status):
        key, label, hints = parsed(str(status))
        self.properties = [(key, label, hints) if row[0] == key else row
                           for row in self.properties]

    def menu(self, statuses):
        rows = [parsed(str(status)) for status in statuses]
        if rows:
            parent = rows[0][0].rsplit(".", 1)[0]
            self.submenus[parent] = rows

    def listing(self):
        lines = []
        for key, label, hints in self.properties:
            lines.append(f"{key}\t{label}\t{hints}")
            for child in self.submenus.get(key, []):
                lines.append(f"  {child[0]}\t{child[1]}\t{child[2]}")
        return lines + ["end"]


def answer(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    panel = Panel(bus)
    bus.add_signal_receiver(panel.registered, "RegisterProperties", INPUT_METHOD)
    bus.add_signal_receiver(panel.updated, "UpdateProperty", INPUT_METHOD)
    bus.add_signal_receiver(panel.menu, "ExecMenu", INPUT_METHOD)
    loop = GLib.MainLoop()

    def command(channel, _condition):
        line = channel.readline()
        if not line:
            loop.quit()
            return False
        verb, _, argument = line.strip().partition(" ")
        if verb == "properties":
            for row in panel.listing():
                answer(row)
        elif verb == "trigger":
            panel.TriggerProperty("/Fcitx/" + argument)
            answer("ok")
        else:
            answer("error: " + line.strip())
        return True

    GLib.io_add_watch(GLib.IOChannel.unix_new(0), GLib.IO_IN | GLib.IO_HUP, command)
    bus.request_name(PANEL)
    panel.PanelCreated()
    answer("ready")
    loop.run()


if __name__ == "__main__":
    main()
