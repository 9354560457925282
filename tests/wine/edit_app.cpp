// A window with EDIT controls for the end-to-end tests under Wine.
//
//   edit_app.exe [--two-fields] [--complete] [--delete=cluster|character] [--log-backspaces]
//                OUTPUT_FILE
//
// Every change of the text is written to OUTPUT_FILE as raw UTF-16LE (no byte order mark),
// so the test sees exactly the code units the control holds; with --two-fields the second
// field holds "abc" at start and the file holds both texts, separated by a line feed.
// When a file OUTPUT_FILE.clear appears, the app deletes it and returns the fields to their
// start; OUTPUT_FILE.focus2 moves the focus to the end of the second field. The screen
// rectangle of the second field is written to OUTPUT_FILE.field2 ("left top right bottom").
//
// The other options imitate other applications' text boxes:
//   --complete          appends the rest of a known word after each typed character and
//                       selects it, as a browser's address bar does (the words: कमल).
//   --delete=cluster    one Backspace deletes a whole letter with its signs and conjuncts
//                       (Devanagari), as a spreadsheet's cell editor does;
//   --delete=character  one Backspace deletes a whole code point (both halves of a
//                       surrogate pair), as Windows' own controls do.
// With --log-backspaces, each Backspace press adds a line to OUTPUT_FILE.keys: its scan code
// and the extra information of its message, in hexadecimal.
#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr int kEditId = 100;
constexpr int kSecondEditId = 101;
constexpr UINT_PTR kRequestTimer = 1;
constexpr const wchar_t* kSecondFieldStart = L"abc";
const std::wstring kKnownWords[] = {L"\u0915\u092E\u0932"};

enum class Deletion { Unit, Character, Cluster };

struct Options {
    bool twoFields = false;
    bool complete = false;
    bool logBackspaces = false;
    Deletion deletion = Deletion::Unit;
    std::wstring output;
};

Options gOptions;
HWND gEdit = nullptr;
HWND gSecondEdit = nullptr;
WNDPROC gEditProc = nullptr;

Options parseOptions(std::wstring line) {
    Options options;
    while (line.rfind(L"--", 0) == 0) {
        const std::size_t end = line.find(L' ');
        const std::wstring option = line.substr(0, end);
        line = end == std::wstring::npos ? L"" : line.substr(end + 1);
        if (option == L"--two-fields") options.twoFields = true;
        if (option == L"--complete") options.complete = true;
        if (option == L"--log-backspaces") options.logBackspaces = true;
        if (option == L"--delete=cluster") options.deletion = Deletion::Cluster;
        if (option == L"--delete=character") options.deletion = Deletion::Character;
    }
    if (line.size() >= 2 && line.front() == L'"' && line.back() == L'"')
        line = line.substr(1, line.size() - 2);
    options.output = line;
    return options;
}

std::wstring textOf(HWND edit) {
    const int length = GetWindowTextLengthW(edit);
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    const int copied = GetWindowTextW(edit, text.data(), length + 1);
    return std::wstring(text.data(), static_cast<size_t>(copied));
}

void writeAtomically(const std::wstring& path, const void* data, DWORD size) {
    const std::wstring temp = path + L".tmp";
    HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    const BOOL ok = size == 0 || WriteFile(file, data, size, &written, nullptr);
    CloseHandle(file);
    if (ok) MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

void saveText() {
    std::wstring text = textOf(gEdit);
    if (gSecondEdit != nullptr) text += L"\n" + textOf(gSecondEdit);
    writeAtomically(gOptions.output, text.data(),
                    static_cast<DWORD>(text.size() * sizeof(wchar_t)));
}

void writeFieldRectangle(HWND edit) {
    RECT rect{};
    GetWindowRect(edit, &rect);
    char text[64];
    const int length =
        wsprintfA(text, "%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
    writeAtomically(gOptions.output + L".field2", text, static_cast<DWORD>(length));
}

bool takeRequest(const wchar_t* suffix) {
    const std::wstring request = gOptions.output + suffix;
    if (GetFileAttributesW(request.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    DeleteFileW(request.c_str());
    return true;
}

void serveRequests() {
    if (takeRequest(L".clear")) {
        SetWindowTextW(gEdit, L"");
        if (gSecondEdit != nullptr) SetWindowTextW(gSecondEdit, kSecondFieldStart);
        SetFocus(gEdit);
        saveText();
    }
    if (gSecondEdit != nullptr && takeRequest(L".focus2")) {
        SetFocus(gSecondEdit);
        const int length = GetWindowTextLengthW(gSecondEdit);
        SendMessageW(gSecondEdit, EM_SETSEL, length, length);
    }
}

bool isLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Devanagari signs that stay with the letter before them, and the consonants.
bool isSign(wchar_t unit) {
    return (unit >= 0x0900 && unit <= 0x0903) ||
           (unit >= 0x093A && unit <= 0x094F && unit != 0x093D) ||
           (unit >= 0x0951 && unit <= 0x0957) || unit == 0x0962 || unit == 0x0963;
}
bool isConsonant(wchar_t unit) {
    return (unit >= 0x0915 && unit <= 0x0939) || (unit >= 0x0958 && unit <= 0x095F);
}

// Where the piece that one Backspace deletes before the caret begins.
int deletionStart(const std::wstring& text, int caret) {
    int start = caret - 1;
    if (gOptions.deletion == Deletion::Unit) return start;
    if (start > 0 && isLowSurrogate(text[start])) --start;
    if (gOptions.deletion == Deletion::Character) return start;
    while (start > 0) {
        const wchar_t unit = text[start];
        const wchar_t before = text[start - 1];
        if (!isSign(unit) && !(isConsonant(unit) && before == 0x094D)) break;
        --start;
    }
    return start;
}

void deleteBackward(HWND edit) {
    DWORD from = 0, to = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    if (from == to && from > 0) {
        from = static_cast<DWORD>(deletionStart(textOf(edit), static_cast<int>(from)));
        SendMessageW(edit, EM_SETSEL, from, to);
    }
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
}

// After a typed character: the rest of the first known word the text begins, selected.
void completeInline(HWND edit) {
    const std::wstring text = textOf(edit);
    DWORD from = 0, to = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    if (from != to || from != text.size() || text.empty()) return;
    for (const std::wstring& word : kKnownWords) {
        if (word.size() > text.size() && word.compare(0, text.size(), text) == 0) {
            SendMessageW(edit, EM_REPLACESEL, TRUE,
                         reinterpret_cast<LPARAM>(word.substr(text.size()).c_str()));
            SendMessageW(edit, EM_SETSEL, text.size(), word.size());
            return;
        }
    }
}

void logBackspace(LPARAM lParam) {
    const std::wstring path = gOptions.output + L".keys";
    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    char line[64];
    const int length = wsprintfA(line, "%x %lx\n", static_cast<unsigned>((lParam >> 16) & 0xFF),
                                 static_cast<unsigned long>(GetMessageExtraInfo()));
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(file);
}

LRESULT CALLBACK editProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && wParam == VK_BACK && gOptions.logBackspaces) logBackspace(lParam);
    if (message == WM_CHAR && wParam == VK_BACK && gOptions.deletion != Deletion::Unit) {
        deleteBackward(edit);
        return 0;
    }
    const LRESULT result = CallWindowProcW(gEditProc, edit, message, wParam, lParam);
    if (message == WM_CHAR && wParam >= 0x20 && gOptions.complete) completeInline(edit);
    return result;
}

HWND createEdit(HWND parent, int id, int top, const wchar_t* text) {
    HWND edit =
        CreateWindowExW(0, L"EDIT", text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10,
                        top, 460, 30, parent, reinterpret_cast<HMENU>(id), nullptr, nullptr);
    gEditProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc)));
    return edit;
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            gEdit = createEdit(window, kEditId, 10, L"");
            if (gOptions.twoFields)
                gSecondEdit = createEdit(window, kSecondEditId, 50, kSecondFieldStart);
            SetTimer(window, kRequestTimer, 50, nullptr);
            return 0;
        case WM_SETFOCUS:
            SetFocus(gEdit);
            return 0;
        case WM_COMMAND:
            if (HIWORD(wParam) == EN_CHANGE) saveText();
            return 0;
        case WM_TIMER:
            serveRequests();
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    gOptions = parseOptions(commandLine);
    if (gOptions.output.empty()) return 2;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"TalvornEditTest";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Talvorn Edit Test",
                                  WS_OVERLAPPEDWINDOW, 40, 40, 500, gOptions.twoFields ? 140 : 100,
                                  nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    ShowWindow(window, SW_SHOW);
    saveText();
    if (gSecondEdit != nullptr) writeFieldRectangle(gSecondEdit);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
