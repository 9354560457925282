// A window with one EDIT control for the end-to-end tests under Wine.
//
//   edit_app.exe OUTPUT_FILE
//
// Every change of the text is written to OUTPUT_FILE as raw UTF-16LE (no byte
// order mark), so the test sees exactly the code units the control holds.
// When a file OUTPUT_FILE.clear appears, the app deletes it and empties the
// control; the test uses that between cases.
#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr int kEditId = 100;
constexpr UINT_PTR kClearTimer = 1;

HWND gEdit = nullptr;
std::wstring gOutput;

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
    const int length = GetWindowTextLengthW(gEdit);
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    const int copied = GetWindowTextW(gEdit, text.data(), length + 1);
    writeAtomically(gOutput, text.data(), static_cast<DWORD>(copied) * sizeof(wchar_t));
}

void clearIfAsked() {
    const std::wstring request = gOutput + L".clear";
    if (GetFileAttributesW(request.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    DeleteFileW(request.c_str());
    SetWindowTextW(gEdit, L"");
    saveText();
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            gEdit = CreateWindowExW(0, L"EDIT", L"",
                                    WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 460,
                                    24, window, reinterpret_cast<HMENU>(kEditId), nullptr, nullptr);
            SetTimer(window, kClearTimer, 50, nullptr);
            return 0;
        case WM_SETFOCUS:
            SetFocus(gEdit);
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_CHANGE) saveText();
            return 0;
        case WM_TIMER:
            clearIfAsked();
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
    gOutput = commandLine;
    if (gOutput.size() >= 2 && gOutput.front() == L'"' && gOutput.back() == L'"')
        gOutput = gOutput.substr(1, gOutput.size() - 2);
    if (gOutput.empty()) return 2;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"TalvornEditTest";
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"Talvorn Edit Test", WS_OVERLAPPEDWINDOW, 40,
                        40, 500, 90, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    ShowWindow(window, SW_SHOW);
    saveText();

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
