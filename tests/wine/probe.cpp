// Looks at TalvornIME from outside, for the end-to-end tests under Wine.
//
//   probe.exe message CAPTION   prints the text of the message box with that caption
//   probe.exe dismiss CAPTION   presses OK on that message box
//   probe.exe icon              prints "present" or "absent": whether the tray icon
//                               of TalvornIME's main window exists
//   probe.exe window CAPTION    prints "present" or "absent": whether a dialog with that
//                               caption is shown
//   probe.exe menu              prints "present" or "absent": whether a popup menu is open
//   probe.exe about             prints the keyboard line and the description of the About
//                               box, one a line, when the box is shown
//   probe.exe edit CLASS        prints the text of the first EDIT control of the window of
//                               that class (Notepad's, for example)
//   probe.exe keys CODE...      prints the screen point "x y" at the middle of each key of the
//                               keyboard window, one a line; a key is named by the decimal
//                               code of what it types alone (16 for Shift)
//   probe.exe foreground        prints the class of the window in front
//   probe.exe client CAPTION    prints "width height" of that dialog's client area
//   probe.exe close CAPTION     closes that dialog as its close box does (WM_CLOSE)
// Exit code 0 when the thing asked about was found, 1 otherwise.
#include <windows.h>
// shellapi.h needs the declarations of windows.h.
#include <shellapi.h>

#include <cwchar>
#include <string>

namespace {

constexpr UINT kTrayIconId = 107;
constexpr int kAboutKeyboardLine = 110;
constexpr int kAboutDescription = 111;

void print(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    bytes += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
              &written, nullptr);
}

HWND findMessageBox(const wchar_t* caption) {
    HWND box = FindWindowW(L"#32770", caption);
    return box != nullptr && IsWindowVisible(box) ? box : nullptr;
}

std::wstring windowText(HWND window) {
    wchar_t text[1024] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        2000, nullptr);
    return text;
}

// The message text is the static control with the most text (the icon is a
// static control too, without text).
std::wstring messageText(HWND box) {
    std::wstring longest;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[32] = {};
        GetClassNameW(child, className, 32);
        if (lstrcmpiW(className, L"Static") != 0) continue;
        std::wstring text = windowText(child);
        if (text.size() > longest.size()) longest = text;
    }
    return longest;
}

int showMessage(const wchar_t* caption) {
    HWND box = findMessageBox(caption);
    if (box == nullptr) return 1;
    print(messageText(box));
    return 0;
}

int dismiss(const wchar_t* caption) {
    HWND box = findMessageBox(caption);
    if (box == nullptr) return 1;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return 0;
}

// A modification that changes nothing succeeds only for an icon that exists.
int trayIcon() {
    HWND mainDialog = FindWindowW(L"#32770", L"About TalvornIME");
    NOTIFYICONDATAW data{};
    data.cbSize = NOTIFYICONDATAW_V2_SIZE;
    data.hWnd = mainDialog;
    data.uID = kTrayIconId;
    const bool present = mainDialog != nullptr && Shell_NotifyIconW(NIM_MODIFY, &data);
    print(present ? L"present" : L"absent");
    return present ? 0 : 1;
}

int shownDialog(const wchar_t* caption) {
    HWND dialog = FindWindowW(L"#32770", caption);
    const bool present = dialog != nullptr && IsWindowVisible(dialog);
    print(present ? L"present" : L"absent");
    return present ? 0 : 1;
}

int openMenu() {
    HWND menu = FindWindowW(L"#32768", nullptr);
    const bool present = menu != nullptr && IsWindowVisible(menu);
    print(present ? L"present" : L"absent");
    return present ? 0 : 1;
}

int aboutBox() {
    HWND about = FindWindowW(L"#32770", L"About TalvornIME");
    if (about == nullptr || !IsWindowVisible(about)) return 1;
    print(windowText(GetDlgItem(about, kAboutKeyboardLine)));
    print(windowText(GetDlgItem(about, kAboutDescription)));
    return 0;
}

int editText(const wchar_t* windowClass) {
    HWND window = FindWindowW(windowClass, nullptr);
    HWND edit = window != nullptr ? FindWindowExW(window, nullptr, L"Edit", nullptr) : nullptr;
    if (edit == nullptr) return 1;
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length))
        return 1;
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    text.resize(copied);
    print(text);
    return 0;
}

// The keyboard window answers this message with a key's client rectangle, four 16-bit values.
int keyPoints(int count, wchar_t** codes) {
    HWND keyboard = FindWindowW(L"#32770", L"TalvornIME Keyboard");
    const UINT query = RegisterWindowMessageW(L"TalvornKeyboardKeyRect");
    if (keyboard == nullptr || query == 0) return 1;
    for (int i = 0; i < count; ++i) {
        DWORD_PTR packed = 0;
        if (!SendMessageTimeoutW(keyboard, query, std::wcstoul(codes[i], nullptr, 10), 0,
                                 SMTO_ABORTIFHUNG, 2000, &packed) ||
            packed == 0)
            return 1;
        const auto part = [packed](int shift) {
            return static_cast<int>(static_cast<short>((packed >> shift) & 0xFFFF));
        };
        POINT middle{(part(0) + part(32)) / 2, (part(16) + part(48)) / 2};
        ClientToScreen(keyboard, &middle);
        print(std::to_wstring(middle.x) + L" " + std::to_wstring(middle.y));
    }
    return 0;
}

int clientSize(const wchar_t* caption) {
    HWND dialog = FindWindowW(L"#32770", caption);
    RECT client{};
    if (dialog == nullptr || !GetClientRect(dialog, &client)) return 1;
    print(std::to_wstring(client.right) + L" " + std::to_wstring(client.bottom));
    return 0;
}

int closeDialog(const wchar_t* caption) {
    HWND dialog = FindWindowW(L"#32770", caption);
    if (dialog == nullptr) return 1;
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    return 0;
}

int foregroundClass() {
    HWND front = GetForegroundWindow();
    if (front == nullptr) return 1;
    wchar_t name[64] = {};
    GetClassNameW(front, name, 64);
    print(name);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"message" && argc > 2) return showMessage(argv[2]);
    if (command == L"dismiss" && argc > 2) return dismiss(argv[2]);
    if (command == L"icon") return trayIcon();
    if (command == L"window" && argc > 2) return shownDialog(argv[2]);
    if (command == L"menu") return openMenu();
    if (command == L"about") return aboutBox();
    if (command == L"edit" && argc > 2) return editText(argv[2]);
    if (command == L"keys" && argc > 2) return keyPoints(argc - 2, argv + 2);
    if (command == L"foreground") return foregroundClass();
    if (command == L"client" && argc > 2) return clientSize(argv[2]);
    if (command == L"close" && argc > 2) return closeDialog(argv[2]);
    print(
        L"usage: probe.exe message CAPTION | dismiss CAPTION | window CAPTION | icon | menu | "
        L"about | edit CLASS | keys CODE... | foreground | client CAPTION | close CAPTION");
    return 2;
}
