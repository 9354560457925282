#include "hook_platform_windows.h"

#include <array>

namespace talvorn {

namespace {

// ToUnicodeEx flag: do not change the keyboard state (dead keys stay pending for the
// application that receives the key).
constexpr UINT kKeepKeyboardState = 0x4;

// Keys whose down state is taken from the asynchronous (system-wide) state.
constexpr std::array<int, 11> kModifierKeys = {VK_SHIFT,  VK_CONTROL,  VK_MENU,     VK_LSHIFT,
                                               VK_RSHIFT, VK_LCONTROL, VK_RCONTROL, VK_LMENU,
                                               VK_RMENU,  VK_LWIN,     VK_RWIN};

// SendInput is told the size of this build's INPUT record (40 bytes on x86-64).
static_assert(sizeof(void*) != 8 || sizeof(INPUT) == 40);

HHOOK gHook = nullptr;
KeyboardHook* gKeyboardHook = nullptr;

HWND toWindow(WindowId window) {
    return reinterpret_cast<HWND>(window);
}

INPUT toInput(const KeyEvent& event) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    const DWORD up = event.keyUp ? KEYEVENTF_KEYUP : 0;
    if (event.virtualKey != 0) {
        input.ki.wVk = event.virtualKey;
        input.ki.dwFlags = up;
    } else {
        input.ki.wScan = static_cast<WORD>(event.character);
        input.ki.dwFlags = KEYEVENTF_UNICODE | up;
    }
    return input;
}

LRESULT CALLBACK keyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && gKeyboardHook != nullptr) {
        const auto* record = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        HookEvent event;
        event.code = code;
        event.message = static_cast<uint32_t>(wParam);
        event.virtualKey = record->vkCode;
        event.scanCode = record->scanCode;
        event.flags = record->flags;
        if (gKeyboardHook->onKeyEvent(event) == HookVerdict::Swallow) return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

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

int Win32HookPlatform::translate(uint32_t virtualKey, uint32_t scanCode, const KeyStateArray& state,
                                 WindowId window, std::span<char16_t, kTranslationUnits> buffer) {
    const DWORD thread = GetWindowThreadProcessId(toWindow(window), nullptr);
    HKL layout = GetKeyboardLayout(thread);
    return ToUnicodeEx(virtualKey, scanCode, state.data(), reinterpret_cast<LPWSTR>(buffer.data()),
                       static_cast<int>(buffer.size()), kKeepKeyboardState, layout);
}

void Win32HookPlatform::sendInput(std::span<const KeyEvent> events) {
    // Locals only: SendInput may bring the hook back before it returns.
    std::array<INPUT, kMaxEditEvents> inputs{};
    UINT count = 0;
    for (const KeyEvent& event : events) {
        if (count == inputs.size()) break;
        inputs[count++] = toInput(event);
    }
    if (count > 0) SendInput(count, inputs.data(), sizeof(INPUT));
}

void Win32HookPlatform::setForegroundWindow(WindowId window) {
    if (window != 0) SetForegroundWindow(toWindow(window));
}

void Win32HookPlatform::postCommand(HostCommand command) {
    if (commandWindow_ != nullptr)
        PostMessageW(commandWindow_, kHostCommandMessage, static_cast<WPARAM>(command), 0);
}

bool installKeyboardHook(HINSTANCE instance, KeyboardHook& hook) {
    removeKeyboardHook();
    gKeyboardHook = &hook;
    gHook = SetWindowsHookExW(WH_KEYBOARD_LL, keyboardHookProc, instance, 0);
    if (gHook == nullptr) gKeyboardHook = nullptr;
    return gHook != nullptr;
}

void removeKeyboardHook() {
    if (gHook != nullptr) UnhookWindowsHookEx(gHook);
    gHook = nullptr;
    gKeyboardHook = nullptr;
}

}  // namespace talvorn
