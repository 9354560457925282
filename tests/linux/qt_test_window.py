#!/usr/bin/python3
"""A Qt 5 window for the input-method tests, the Qt twin of the GTK test window
(tests/ibus/test_window.cpp): a text view (QPlainTextEdit), an entry (QLineEdit), and a
plain widget that answers no question about the text around its cursor. Run it with
QT_IM_MODULE set to the framework under test (ibus, fcitx).

    tests/linux/qt_test_window.py [TITLE]    (default title "Talvorn Qt Test")

It runs with Debian's /usr/bin/python3, which has PyQt5 (python3-pyqt5).

Commands on standard input, one a line, answers on standard output, one a line:
    focus WIDGET             give WIDGET the keyboard focus; answers "ok"
    text WIDGET              its text, with "\\n" for line ends and "\\\\" for "\\"
    preedit plain            the plain widget's preedit (escaped the same way)
    clear WIDGET             empty it; answers "ok"
    where view OFFSET        the screen position "X Y" of the middle of that character
    caret view OFFSET        the screen position "X Y" where a click puts the caret just
                             before that character (OFFSET may be the text's length)
    password entry           make the entry a password field; answers "ok"
    anything else            answers "error: " and the line
WIDGET is view, entry or plain; OFFSET counts characters (code points), not UTF-16 units.
"ready" is printed once the window is shown. A lone surrogate in a widget's text (half of
a character outside the BMP) is answered as "\\uD805" and the like, so that a test can
see it.

The plain widget appends committed text and keys the input method lets through (Backspace
deletes the last character, Return adds a line end), and applies the deletion an input
method asks for along with a commit, counted in UTF-16 units as Qt counts them. It shows
"text[preedit]"."""

import sys

from PyQt5.QtCore import QPoint, QRect, QSocketNotifier, Qt, QTimer
from PyQt5.QtGui import QFont, QPainter, QTextCursor
from PyQt5.QtWidgets import (QApplication, QLineEdit, QPlainTextEdit, QVBoxLayout, QWidget)


def utf16_units(text):
    """The UTF-16 units of a text, as integers (lone surrogates kept)."""
    data = text.encode("utf-16-le", "surrogatepass")
    return [int.from_bytes(data[i:i + 2], "little") for i in range(0, len(data), 2)]


def from_units(units):
    return b"".join(unit.to_bytes(2, "little") for unit in units).decode("utf-16-le",
                                                                          "surrogatepass")


def escaped(text):
    out = []
    for character in text:
        if character == "\n":
            out.append("\\n")
        elif character == "\\":
            out.append("\\\\")
        elif 0xD800 <= ord(character) <= 0xDFFF:
            out.append(f"\\u{ord(character):04X}")
        else:
            out.append(character)
    return "".join(out)


def units_before(text, characters):
    """The UTF-16 index of the character at offset `characters` of text."""
    return len(utf16_units(text[:characters]))


class PlainWidget(QWidget):
    """Tells the input method only that it takes input, nothing about its text."""

    def __init__(self):
        super().__init__()
        self.units = []  # its text, in UTF-16 units as Qt would hold it
        self.preedit = ""
        self.setAttribute(Qt.WA_InputMethodEnabled, True)
        self.setFocusPolicy(Qt.StrongFocus)
        self.setMinimumSize(600, 60)

    def text(self):
        return from_units(self.units)

    def clear(self):
        self.units = []
        self.update()

    def inputMethodQuery(self, query):
        if query == Qt.ImEnabled:
            return True
        if query == Qt.ImCursorRectangle:
            return QRect(4, 4, 1, 20)
        if query == Qt.ImHints:
            return int(Qt.ImhNone)
        return None

    def inputMethodEvent(self, event):
        if event.replacementLength() > 0 and event.replacementStart() < 0:
            start = max(0, len(self.units) + event.replacementStart())
            end = min(len(self.units), start + event.replacementLength())
            del self.units[start:end]
        self.units += utf16_units(event.commitString())
        self.preedit = event.preeditString()
        self.update()
        event.accept()

    def keyPressEvent(self, event):
        if event.key() == Qt.Key_Backspace:
            if self.units:
                pair = len(self.units) >= 2 and 0xDC00 <= self.units[-1] <= 0xDFFF and \
                    0xD800 <= self.units[-2] <= 0xDBFF
                del self.units[-2 if pair else -1:]
        elif event.key() in (Qt.Key_Return, Qt.Key_Enter):
            self.units += utf16_units("\n")
        elif event.text() and event.text() >= " " and not event.modifiers() & Qt.ControlModifier:
            self.units += utf16_units(event.text())
        else:
            super().keyPressEvent(event)
            return
        self.update()

    def paintEvent(self, _event):
        painter = QPainter(self)
        painter.drawText(QRect(4, 4, self.width() - 8, self.height() - 8), Qt.AlignLeft,
                         f"{self.text()}[{self.preedit}]")


class Window(QWidget):
    def __init__(self, title):
        super().__init__()
        self.setWindowTitle(title)
        self.move(0, 0)
        self.resize(640, 400)
        self.view = QPlainTextEdit()
        self.view.setMinimumSize(600, 200)
        self.view.setFont(QFont("Noto Sans", 16))
        self.entry = QLineEdit()
        self.plain = PlainWidget()
        layout = QVBoxLayout(self)
        for widget in (self.view, self.entry, self.plain):
            layout.addWidget(widget)

    def announce_when_shown(self):
        """Says "ready" once the window is on the screen (mapped and exposed)."""
        handle = self.windowHandle()
        if handle is not None and handle.isExposed():
            answer("ready")
        else:
            QTimer.singleShot(20, self.announce_when_shown)

    def widget(self, name):
        return {"view": self.view, "entry": self.entry, "plain": self.plain}.get(name)

    def text_of(self, widget):
        if widget is self.view:
            return self.view.toPlainText()
        return widget.text()

    def point_at(self, offset, middle):
        """Where the view shows the character at this offset: its middle, or just inside its
        leading edge."""
        text = self.view.toPlainText()
        cursor = QTextCursor(self.view.document())
        cursor.setPosition(min(units_before(text, offset), len(utf16_units(text))))
        left = self.view.cursorRect(cursor)
        x = left.x() + 1
        if middle:
            cursor.movePosition(QTextCursor.NextCharacter)
            right = self.view.cursorRect(cursor)
            if right.y() == left.y() and right.x() > left.x():
                x = (left.x() + right.x()) // 2
        point = self.view.viewport().mapToGlobal(QPoint(x, left.y() + left.height() // 2))
        return f"{point.x()} {point.y()}"

    def command(self, line):
        verb, _, rest = line.partition(" ")
        argument, _, number = rest.partition(" ")
        widget = self.widget(argument)
        if verb == "focus" and widget is not None:
            self.activateWindow()
            widget.setFocus(Qt.OtherFocusReason)
            return "ok"
        if verb == "text" and widget is not None:
            return escaped(self.text_of(widget))
        if verb == "preedit" and widget is self.plain:
            return escaped(self.plain.preedit)
        if verb == "clear" and widget is not None:
            widget.clear()
            return "ok"
        if verb in ("where", "caret") and widget is self.view and number.isdigit():
            return self.point_at(int(number), verb == "where")
        if verb == "password" and widget is self.entry:
            self.entry.setEchoMode(QLineEdit.Password)
            return "ok"
        return "error: " + line


def answer(line):
    sys.stdout.buffer.write((line + "\n").encode("utf-8", "surrogatepass"))
    sys.stdout.buffer.flush()


def main():
    application = QApplication(sys.argv[:1])
    window = Window(sys.argv[1] if len(sys.argv) > 1 else "Talvorn Qt Test")
    pending = bytearray()

    def read_commands():
        data = sys.stdin.buffer.raw.read(65536)
        if not data:
            application.quit()
            return
        pending.extend(data)
        while b"\n" in pending:
            line, _, rest = bytes(pending).partition(b"\n")
            pending[:] = rest
            answer(window.command(line.decode("utf-8", "replace").rstrip("\r")))

    notifier = QSocketNotifier(sys.stdin.fileno(), QSocketNotifier.Read)
    notifier.activated.connect(read_commands)
    window.show()
    window.announce_when_shown()
    return application.exec_()


if __name__ == "__main__":
    sys.exit(main())
