#include "hook_platform_windows.h"

#include <array>

#include "hook_timing_windows.h"

namespace talvorn {

namespace {

// ToUnicodeEx flag: do not change the keyboard state (dead keys stay pending for the
// application that receives the key).
constexpr UINT kKeepKeyboardState = 0x4;

// Keys whose down state is taken from the asynchronous (system-wide) state: those that the
// translation and the hook's decisions read (each read is a call into the system).
constexpr std::array<int, 5> kModifierKeys = {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN, VK_RWIN};

// SendInput is told the size of this build's INPUT record (40 bytes on x86-64).
static_assert(sizeof(void*) != 8 || sizeof(INPUT) == 40);

HINSTANCE gInstance = nullptr;
HHOOK gKeyboardHookHandle = nullptr;
HHOOK gMouseHookHandle = nullptr;
KeyboardHook* gKeyboardHook = nullptr;
DWORD gLastEventSeen = 0;

HWND toWindow(WindowId window) {
    return reinterpret_cast<HWND>(window);
}

bool runsUnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool isButtonDown(WPARAM message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_XBUTTONDOWN;
}

LRESULT CALLBACK keyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && gKeyboardHook != nullptr) {
        gLastEventSeen = GetTickCount();
        const HookTimer timer;
        const auto* record = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        HookEvent event;
        event.code = code;
        event.message = static_cast<uint32_t>(wParam);
        event.virtualKey = record->vkCode;
        event.scanCode = record->scanCode;
        event.flags = record->flags;
        event.extraInfo = record->dwExtraInfo;
        const HookVerdict verdict = gKeyboardHook->onKeyEvent(event);
        timer.record(event, verdict == HookVerdict::Swallow);
        if (verdict == HookVerdict::Swallow) return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Notes that the hooks are alive and starts a new word on a button press (except on the
// on-screen keyboard); nothing else.
LRESULT CALLBACK mouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && gKeyboardHook != nullptr) {
        gLastEventSeen = GetTickCount();
        if (isButtonDown(wParam)) {
            const auto* record = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
            HWND clicked = GetAncestor(WindowFromPoint(record->pt), GA_ROOT);
            gKeyboardHook->onMouseButton(reinterpret_cast<WindowId>(clicked));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void unhook(HHOOK& handle) {
    if (handle != nullptr) UnhookWindowsHookEx(handle);
    handle = nullptr;
}

bool hookBoth() {
    gKeyboardHookHandle = SetWindowsHookExW(WH_KEYBOARD_LL, keyboardHookProc, gInstance, 0);
    gMouseHookHandle = SetWindowsHookExW(WH_MOUSE_LL, mouseHookProc, gInstance, 0);
    gLastEventSeen = GetTickCount();
    return gKeyboardHookHandle != nullptr;
}

}  // namespace

Win32HookPlatform::Win32HookPlatform()
    : granularity_(runsUnderWine() ? DeletionGranularity::Unit : DeletionGranularity::Character),
      // Remote-desktop and virtual-machine clients forward scan codes and drop a key without.
      backspaceScanCode_(static_cast<WORD>(MapVirtualKeyW(VK_BACK, MAPVK_VK_TO_VSC))) {}

void Win32HookPlatform::readKeyState(KeyStateArray& state) {
    GetKeyState(0);  // brings this thread's key state up to date
    if (!GetKeyboardState(state.data())) state.fill(0);
    // This thread receives none of the keys it watches, and its own key state can lag behind
    // (Wine keeps it while the thread has handled keys of its own windows). The modifiers held
    // before this key are read from the system-wide state; the toggle bits stay.
    for (const int key : kModifierKeys) {
        const bool down = (GetAsyncKeyState(key) & 0x8000) != 0;
        const auto index = static_cast<std::size_t>(key);
        state[index] = static_cast<uint8_t>((state[index] & 0x01) | (down ? 0x80 : 0x00));
    }
}

WindowId Win32HookPlatform::foregroundWindow() {
    return reinterpret_cast<WindowId>(GetForegroundWindow());
}

DWORD Win32HookPlatform::threadOf(WindowId window) {
    if (window != threadWindow_) {
        threadWindow_ = window;
        thread_ = GetWindowThreadProcessId(toWindow(window), nullptr);
    }
    return thread_;
}

WindowId Win32HookPlatform::focusWindow(WindowId foreground) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    const DWORD thread = threadOf(foreground);
    if (thread == 0 || !GetGUIThreadInfo(thread, &info)) return 0;
    return reinterpret_cast<WindowId>(info.hwndFocus);
}

std::size_t Win32HookPlatform::processName(WindowId window,
                                           std::span<char16_t, kProcessNameUnits> name) {
    DWORD processId = 0;
    GetWindowThreadProcessId(toWindow(window), &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr) return 0;
    std::array<wchar_t, 1024> path{};
    DWORD length = static_cast<DWORD>(path.size());
    const BOOL found = QueryFullProcessImageNameW(process, 0, path.data(), &length);
    CloseHandle(process);
    if (!found) return 0;
    std::size_t start = length;
    while (start > 0 && path[start - 1] != L'\\' && path[start - 1] != L'/') --start;
    std::size_t count = 0;
    for (std::size_t i = start; i < length && count < name.size(); ++i) {
        name[count++] = static_cast<char16_t>(path[i]);
    }
    return count;
}

int Win32HookPlatform::translate(uint32_t virtualKey, uint32_t scanCode, const KeyStateArray& state,
                                 WindowId window, std::span<char16_t, kTranslationUnits> buffer) {
    HKL layout = GetKeyboardLayout(threadOf(window));
    return ToUnicodeEx(virtualKey, scanCode, state.data(), reinterpret_cast<LPWSTR>(buffer.data()),
                       static_cast<int>(buffer.size()), kKeepKeyboardState, layout);
}

std::size_t Win32HookPlatform::sendInput(std::span<const KeyEvent> events) {
    // Locals only: SendInput may bring the hook back before it returns.
    std::array<INPUT, kMaxEditEvents> inputs{};
    UINT count = 0;
    for (const KeyEvent& event : events) {
        if (count == inputs.size()) break;
        INPUT& input = inputs[count++];
        input.type = INPUT_KEYBOARD;
        input.ki.dwExtraInfo = kInjectedEventTag;
        const DWORD up = event.keyUp ? KEYEVENTF_KEYUP : 0;
        if (event.virtualKey != 0) {
            input.ki.wVk = event.virtualKey;
            input.ki.wScan = event.virtualKey == VK_BACK ? backspaceScanCode_ : 0;
            input.ki.dwFlags = up;
        } else {
            input.ki.wScan = static_cast<WORD>(event.character);
            input.ki.dwFlags = KEYEVENTF_UNICODE | up;
        }
    }
    if (count == 0) return 0;
    const InjectionTimer timer;
    return SendInput(count, inputs.data(), sizeof(INPUT));
}

void Win32HookPlatform::setForegroundWindow(WindowId window) {
    if (window != 0) SetForegroundWindow(toWindow(window));
}

void Win32HookPlatform::postCommand(HostCommand command) {
    if (commandWindow_ != nullptr)
        PostMessageW(commandWindow_, kHostCommandMessage, static_cast<WPARAM>(command), 0);
}

bool installInputHooks(HINSTANCE instance, KeyboardHook& hook) {
    removeInputHooks();
    gInstance = instance;
    gKeyboardHook = &hook;
    startHookTiming();
    if (!hookBoth()) removeInputHooks();
    return gKeyboardHook != nullptr;
}

void reinstallInputHooks() {
    if (gKeyboardHook == nullptr) return;
    unhook(gKeyboardHookHandle);
    unhook(gMouseHookHandle);
    hookBoth();
}

void removeInputHooks() {
    unhook(gKeyboardHookHandle);
    unhook(gMouseHookHandle);
    if (gKeyboardHook != nullptr) writeHookTiming();
    gKeyboardHook = nullptr;
}

void dropKeyboardHook() {
    unhook(gKeyboardHookHandle);
}

DWORD lastEventSeenByHooks() {
    return gLastEventSeen;
}

}  // namespace talvorn
