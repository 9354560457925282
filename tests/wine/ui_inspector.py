"""Reads the controls of TalvornIME's dialogs from outside the program, under Wine.

The inspector is a small Windows console program, compiled from the source below with the
cross compiler once a session. It lists every window inside a top-level dialog with its id,
class, visibility, screen rectangle, text, check state (for a combo box: whether its list is
dropped), combo box selection and whether its text fits it in the dialog font; for a tab
control it also lists each tab's text and screen rectangle. Tab texts and rectangles live in
the other process, so it reads them through memory it allocates there.

    inspector.exe dump CAPTION
    inspector.exe count CAPTION   (the number of visible dialogs with that caption)
    lines:  control HWND PARENT ID CLASS VISIBLE LEFT TOP RIGHT BOTTOM CHECK CURSEL FITS NEED
            TEXT
            tab TABCONTROL INDEX LEFT TOP RIGHT BOTTOM TEXT
    (tab separated, exit code 1 when no visible dialog has that caption)
"""

import os
import subprocess

COMPILER = "x86_64-w64-mingw32-g++-posix"

SOURCE = r"""
#include <windows.h>
#include <commctrl.h>

#include <string>

namespace {

std::wstring gOut;

void put(const std::wstring& text) { gOut += text; }
void field(const std::wstring& text) { gOut += text; gOut += L'\t'; }
void number(long long value) { field(std::to_wstring(value)); }

void flush() {
    const int size = WideCharToMultiByte(CP_UTF8, 0, gOut.c_str(), static_cast<int>(gOut.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, gOut.c_str(), static_cast<int>(gOut.size()), bytes.data(),
                        size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
              &written, nullptr);
}

std::wstring clean(std::wstring text) {
    for (wchar_t& c : text)
        if (c == L'\t' || c == L'\n' || c == L'\r') c = L' ';
    return text;
}

std::wstring windowText(HWND window) {
    wchar_t text[512] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, nullptr);
    return clean(text);
}

LRESULT ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result))
        return -2;
    return static_cast<LRESULT>(result);
}

void rect(RECT r) {
    number(r.left);
    number(r.top);
    number(r.right);
    number(r.bottom);
}

// TCM_GETITEMW and TCM_GETITEMRECT write into the tab control's own process.
void tabs(HWND tab) {
    DWORD pid = 0;
    GetWindowThreadProcessId(tab, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                                 FALSE, pid);
    if (process == nullptr) return;
    constexpr SIZE_T kChars = 256;
    const SIZE_T size = sizeof(TCITEMW) + sizeof(RECT) + kChars * sizeof(wchar_t);
    auto* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (remote != nullptr) {
        char* remoteRect = remote + sizeof(TCITEMW);
        auto* remoteText = reinterpret_cast<wchar_t*>(remoteRect + sizeof(RECT));
        const LRESULT count = ask(tab, TCM_GETITEMCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = remoteText;
            item.cchTextMax = kChars;
            wchar_t text[kChars] = {};
            RECT r{};
            WriteProcessMemory(process, remote, &item, sizeof(item), nullptr);
            ask(tab, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(remote));
            ask(tab, TCM_GETITEMRECT, static_cast<WPARAM>(i),
                reinterpret_cast<LPARAM>(remoteRect));
            ReadProcessMemory(process, remoteText, text, sizeof(text) - sizeof(wchar_t), nullptr);
            ReadProcessMemory(process, remoteRect, &r, sizeof(r), nullptr);
            MapWindowPoints(tab, nullptr, reinterpret_cast<POINT*>(&r), 2);
            field(L"tab");
            number(reinterpret_cast<LONG_PTR>(tab));
            number(i);
            rect(r);
            put(clean(text) + L"\n");
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
}

// Whether the control's text fits it in the dialog font (MS Shell Dlg 8): 1 or 0, and the
// size it needs (height of the wrapped text for a label, width of the line otherwise);
// -1 and 0 for a control without a text of that kind.
struct Fit {
    int fits = -1;
    long need = 0;
};

long textWidth(HDC dc, const std::wstring& text) {
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
    return r.right - r.left;
}

Fit textFit(HWND window, const std::wstring& kind, const std::wstring& text) {
    if (text.empty() || text[0] == 0xFFFF) return {};
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontW(-MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL,
                             FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                             L"MS Shell Dlg");
    HGDIOBJ old = SelectObject(dc, font);
    Fit fit;
    if (lstrcmpiW(kind.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) <= SS_RIGHT) {
        RECT r{0, 0, client.right, 0};
        DrawTextW(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK);
        fit = {r.bottom <= client.bottom ? 1 : 0, r.bottom};
    } else if (lstrcmpiW(kind.c_str(), L"Button") == 0) {
        const LONG type = style & BS_TYPEMASK;
        const long width = textWidth(dc, text);
        long room = client.right - 6;  // push button: its border
        if (type == BS_GROUPBOX) room = client.right - 16;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
            type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE)
            room = client.right - 17;  // the box and the gap before the text
        fit = {width <= room ? 1 : 0, width};
    }
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return fit;
}

BOOL CALLBACK control(HWND window, LPARAM) {
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    const std::wstring kind = className;
    RECT r{};
    GetWindowRect(window, &r);
    field(L"control");
    number(reinterpret_cast<LONG_PTR>(window));
    number(reinterpret_cast<LONG_PTR>(GetParent(window)));
    number(GetDlgCtrlID(window));
    field(kind);
    number(IsWindowVisible(window) ? 1 : 0);
    rect(r);
    // CHECK: a button's check state, or whether a combo box's list is dropped.
    LRESULT check = -1;
    if (lstrcmpiW(className, L"Button") == 0) check = ask(window, BM_GETCHECK, 0, 0);
    if (lstrcmpiW(className, L"ComboBox") == 0) check = ask(window, CB_GETDROPPEDSTATE, 0, 0);
    number(check);
    number(lstrcmpiW(className, L"ComboBox") == 0 ? ask(window, CB_GETCURSEL, 0, 0) : -1);
    const std::wstring text = windowText(window);
    const Fit fit = textFit(window, kind, text);
    number(fit.fits);
    number(fit.need);
    put(text + L"\n");
    if (lstrcmpiW(className, L"SysTabControl32") == 0) tabs(window);
    return TRUE;
}

struct Count {
    const wchar_t* caption;
    int visible;
};

BOOL CALLBACK countDialog(HWND window, LPARAM data) {
    auto* count = reinterpret_cast<Count*>(data);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (lstrcmpW(className, L"#32770") == 0 && IsWindowVisible(window) &&
        windowText(window) == count->caption)
        ++count->visible;
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc == 3 ? argv[1] : L"";
    if (command == L"count") {
        Count count{argv[2], 0};
        EnumWindows(countDialog, reinterpret_cast<LPARAM>(&count));
        put(std::to_wstring(count.visible) + L"\n");
        flush();
        return 0;
    }
    if (command != L"dump") {
        put(L"usage: inspector.exe dump CAPTION | count CAPTION\n");
        flush();
        return 2;
    }
    HWND dialog = FindWindowW(L"#32770", argv[2]);
    if (dialog == nullptr || !IsWindowVisible(dialog)) return 1;
    control(dialog, 0);
    EnumChildWindows(dialog, control, 0);
    flush();
    return 0;
}
"""


def build_inspector(folder):
    """Compiles the inspector into the folder; returns its path."""
    source = os.path.join(folder, "ui_inspector.cpp")
    exe = os.path.join(folder, "ui_inspector.exe")
    with open(source, "w", encoding="utf-8") as file:
        file.write(SOURCE)
    subprocess.run([COMPILER, "-O1", "-municode", "-static", "-o", exe, source, "-lcomctl32",
                    "-lgdi32"],
                   check=True, timeout=120)
    return exe


class Control:
    """One window inside a dialog, as the inspector saw it."""

    def __init__(self, fields):
        (self.hwnd, self.parent, self.id, self.kind, visible, left, top, right, bottom,
         self.check, self.cursel, self.fits, self.need) = fields[:13]
        self.text = fields[13] if len(fields) > 13 else ""
        for name in ("hwnd", "parent", "id", "check", "cursel", "fits", "need"):
            setattr(self, name, int(getattr(self, name)))
        self.visible = visible == "1"
        self.rect = tuple(int(value) for value in (left, top, right, bottom))

    def centre(self):
        left, top, right, bottom = self.rect
        return (left + right) // 2, (top + bottom) // 2

    def size(self):
        left, top, right, bottom = self.rect
        return right - left, bottom - top


class Tab:
    def __init__(self, fields):
        self.control = int(fields[0])
        self.index = int(fields[1])
        self.rect = tuple(int(value) for value in fields[2:6])
        self.text = fields[6] if len(fields) > 6 else ""

    def centre(self):
        left, top, right, bottom = self.rect
        return (left + right) // 2, (top + bottom) // 2


class DialogView:
    """The controls and tabs of one dialog at one moment."""

    def __init__(self, text):
        self.controls = []
        self.tabs = []
        for line in text.split("\n"):
            fields = line.split("\t")
            if fields[0] == "control" and len(fields) >= 14:
                self.controls.append(Control(fields[1:]))
            elif fields[0] == "tab" and len(fields) >= 7:
                self.tabs.append(Tab(fields[1:]))
        self.window = self.controls[0] if self.controls else None

    def pages(self):
        """The child dialogs (settings pages), in creation order."""
        return [c for c in self.controls if c.kind == "#32770" and c.parent == self.window.hwnd]

    def page_with(self, control_id):
        """The page that holds a control with that id."""
        for page in self.pages():
            if any(c.parent == page.hwnd and c.id == control_id for c in self.controls):
                return page
        return None

    def find(self, control_id, parent=None):
        """The control with that id, inside the given window (the dialog by default)."""
        parent = parent or self.window
        for c in self.controls:
            if c.id == control_id and c.parent == parent.hwnd:
                return c
        return None


class Inspector:
    def __init__(self, session, exe):
        self.session = session
        self.exe = exe

    def view(self, caption):
        """The dialog's controls, or None while no visible dialog has that caption."""
        code, text = self.session.run(self.exe, "dump", caption)
        view = DialogView(text) if code == 0 else None
        return view if view is not None and view.window is not None else None

    def count(self, caption):
        """The number of visible dialogs with that caption."""
        code, text = self.session.run(self.exe, "count", caption)
        return int(text.strip()) if code == 0 and text.strip().isdigit() else None
