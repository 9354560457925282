// The keyboard window 139: an always-on-top picture of the current keyboard's layout whose
// keys can be clicked, a check box that hides it at start and a button to the detailed help.
// It never takes the focus: a click on a key types into the program that has it.
#include <windows.h>
// after windows.h, whose types they use
#include <ole2.h>
#include <olectl.h>
#include <windowsx.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "host_windows_windows.h"
#include "keyboard_hook.h"
#include "keyboard_window.h"
#include "main_window_windows.h"
#include "onscreen_keyboard.h"
#include "resource.h"

namespace talvorn {

namespace {

// Larger files are no keyboard picture; they are not read.
constexpr LONGLONG kMaxPictureBytes = 32 * 1024 * 1024;

class TalvornIMEKBDlg;
std::unique_ptr<TalvornIMEKBDlg> gKeyboardWindow;
// Shared by loading and painting; it outlives the window until the next picture or the end.
IPicture* gPicture = nullptr;
// The picture's own size in pixels of the screen.
PixelSize gPictureSize;
bool gComStarted = false;
KeyboardHook* gHook = nullptr;
// Asked by the tests under Wine: wParam a key's plain character (kShiftKeyCode for Shift),
// the answer its client rectangle as four 16-bit values, left first; 0 for no such key.
const UINT gKeyRectMessage = RegisterWindowMessageW(L"TalvornKeyboardKeyRect");

constexpr UINT_PTR kPressedTimer = 1;
constexpr UINT kPressedMs = 150;
constexpr int kPressedFrame = 3;
constexpr COLORREF kPressedColour = RGB(0x2B, 0x6C, 0xD9);
constexpr COLORREF kCommandKeyFill = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kLatchedFill = RGB(0xC8, 0xDA, 0xF5);
constexpr COLORREF kKeyBorder = RGB(0x9A, 0xA7, 0xBF);
constexpr COLORREF kKeyText = RGB(0x14, 0x25, 0x4A);

void releasePicture() {
    if (gPicture != nullptr) gPicture->Release();
    gPicture = nullptr;
}

// The picture's size in pixels of a device.
PixelSize pictureSize(IPicture& picture, HDC device) {
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture.get_Width(&width);
    picture.get_Height(&height);
    return {MulDiv(width, GetDeviceCaps(device, LOGPIXELSX), kHimetricPerInch),
            MulDiv(height, GetDeviceCaps(device, LOGPIXELSY), kHimetricPerInch)};
}

// The whole file in a movable memory block, or null.
HGLOBAL readWholeFile(const std::filesystem::path& path, LONG& size) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER length{};
    HGLOBAL block = nullptr;
    if (GetFileSizeEx(file, &length) && length.QuadPart > 0 && length.QuadPart <= kMaxPictureBytes)
        block = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(length.QuadPart));
    DWORD read = 0;
    if (void* data = block != nullptr ? GlobalLock(block) : nullptr) {
        ReadFile(file, data, static_cast<DWORD>(length.QuadPart), &read, nullptr);
        GlobalUnlock(block);
    }
    CloseHandle(file);
    if (block != nullptr && read != static_cast<DWORD>(length.QuadPart)) {
        GlobalFree(block);
        return nullptr;
    }
    size = static_cast<LONG>(length.QuadPart);
    return block;
}

std::vector<PixelRect> workAreas() {
    std::vector<PixelRect> areas;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof(info);
            if (GetMonitorInfoW(monitor, &info)) {
                const RECT& work = info.rcWork;
                reinterpret_cast<std::vector<PixelRect>*>(data)->push_back(
                    {work.left, work.top, work.right, work.bottom});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&areas));
    return areas;
}

class TalvornIMEKBDlg {
  public:
    TalvornIMEKBDlg(HINSTANCE instance, TalvornIMEDlg& app) : instance_(instance), app_(app) {}
    virtual ~TalvornIMEKBDlg() = default;
    TalvornIMEKBDlg(const TalvornIMEKBDlg&) = delete;
    TalvornIMEKBDlg& operator=(const TalvornIMEKBDlg&) = delete;

    HWND create();
    void setImage(const std::optional<std::filesystem::path>& path);
    HWND window() const { return window_; }
    TalvornIMEDlg& app() const { return app_; }
    // Where the picture and its keys are drawn in the client area as it is now.
    KeyboardDrawing drawing() const;
    void click(PixelPoint client);
    bool shiftLatched() const { return latch_.latched(); }
    const OnScreenKey* pressedKey() const { return pressed_; }
    // The timer of the lit key ran out.
    void releasePressed();
    // The window's rectangle becomes the place it comes back at.
    void rememberPlace();
    // The user moved or sized the window (the program's own sizing is not counted).
    void windowMoved(const WINDOWPOS& position);

  private:
    void loadPicture(const std::filesystem::path& path);
    void fitToPicture();
    bool takeSavedPlace();
    // Repaints a key (the lit one for null).
    void showPressed(const OnScreenKey* key);

    HWND window_ = nullptr;
    HINSTANCE instance_;
    int frameHeight_ = 0;
    int frameWidth_ = 0;
    bool hasPicture_ = false;      // the window was sized for a picture
    bool placing_ = false;         // the program itself is moving or sizing the window
    std::filesystem::path shown_;  // the picture file shown
    ShiftLatch latch_;
    const OnScreenKey* pressed_ = nullptr;  // lit until its timer runs out
    TalvornIMEDlg& app_;
};

INT_PTR CALLBACK keyboardWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM);

HWND TalvornIMEKBDlg::create() {
    window_ = CreateDialogParamW(instance_, MAKEINTRESOURCEW(IDD_KEYBOARD_WINDOW), nullptr,
                                 keyboardWindowProcedure, 0);
    if (window_ == nullptr) return nullptr;
    RECT outer{}, client{};
    GetWindowRect(window_, &outer);
    GetClientRect(window_, &client);
    frameHeight_ = (outer.bottom - outer.top) - (client.bottom - client.top);
    frameWidth_ = (outer.right - outer.left) - (client.right - client.left);
    CheckDlgButton(window_, IDC_HIDE_AT_START,
                   app_.settings().HideKeyboard ? BST_CHECKED : BST_UNCHECKED);
    return window_;
}

void TalvornIMEKBDlg::setImage(const std::optional<std::filesystem::path>& path) {
    // The same picture again (a switch between two languages that share it) changes nothing,
    // so that a size the user gave the window stays.
    if (path && !(gPicture != nullptr && hasPicture_ && *path == shown_)) {
        loadPicture(*path);
        shown_ = *path;
    }
    UpdateWindow(window_);
}

void TalvornIMEKBDlg::loadPicture(const std::filesystem::path& path) {
    LONG size = 0;
    HGLOBAL block = readWholeFile(path, size);
    if (block == nullptr) return;  // the previous picture and size stay
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream))) {
        GlobalFree(block);
        return;
    }
    releasePicture();
    void* loaded = nullptr;
    if (FAILED(OleLoadPicture(stream, size, FALSE, IID_IPicture, &loaded))) loaded = nullptr;
    stream->Release();
    gPicture = static_cast<IPicture*>(loaded);
    if (gPicture != nullptr) fitToPicture();
    InvalidateRect(window_, nullptr, TRUE);  // an undecodable file leaves the window empty
}

// The first picture of a run takes the place the user left the window at, when it is still
// on a screen.
bool TalvornIMEKBDlg::takeSavedPlace() {
    const auto& saved = app_.settings().KeyboardWindowPlace;
    const std::optional<PixelRect> place =
        saved ? restoredPlace(*saved, workAreas()) : std::nullopt;
    if (!place) return false;
    placing_ = true;
    SetWindowPos(window_, nullptr, place->left, place->top, place->right - place->left,
                 place->bottom - place->top, SWP_NOZORDER | SWP_NOACTIVATE);
    placing_ = false;
    return true;
}

void TalvornIMEKBDlg::fitToPicture() {
    // The room the client area has across: repeated switches must not wear it down.
    RECT client{};
    GetClientRect(window_, &client);
    const int shownWidth = client.right - kPictureMargins.width;
    HDC screen = GetDC(window_);
    gPictureSize = pictureSize(*gPicture, screen);
    ReleaseDC(window_, screen);
    const bool first = !hasPicture_;
    hasPicture_ = true;
    if (first && takeSavedPlace()) return;

    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const PixelSize frame{frameWidth_, frameHeight_};
    const PixelSize composed = composedSize(gPictureSize);
    PixelSize room = drawingRoom({work.right - work.left, work.bottom - work.top}, frame);
    PixelSize drawn = fittedDrawingSize(composed, room);
    if (!first) {
        // A later picture keeps the width the window has; its height follows the picture.
        room.width = std::min(room.width, shownWidth);
        drawn = proportionalFit(composed, room);
    }
    const PixelSize outer = windowSize(frame, drawn);
    RECT current{};
    GetWindowRect(window_, &current);
    const PixelPoint placed = windowPosition({current.left, current.top}, outer,
                                             {work.left, work.top, work.right, work.bottom}, first);
    placing_ = true;
    SetWindowPos(window_, nullptr, placed.x, placed.y, outer.width, outer.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    placing_ = false;
    rememberPlace();
}

KeyboardDrawing TalvornIMEKBDlg::drawing() const {
    RECT client{};
    GetClientRect(window_, &client);
    const PixelSize composed = composedSize(gPictureSize);
    const PixelSize room{client.right - kPictureMargins.width,
                         client.bottom - kPictureMargins.height};
    return {composed, proportionalFit(composed, room)};
}

void TalvornIMEKBDlg::click(PixelPoint client) {
    if (gPicture == nullptr) return;
    const OnScreenKey* key = drawing().keyAt(client);
    if (key == nullptr) return;
    const std::optional<char16_t> typed = latch_.click(*key);
    if (typed && gHook != nullptr) gHook->typeOnScreenKey(*typed);
    // The key lights up for a moment, so that a finger on a touch screen sees it was taken;
    // Shift shows its latch until the next key.
    showPressed(nullptr);
    pressed_ = key;
    showPressed(key);
    if (key->action != KeyAction::Shift) showPressed(findOnScreenKey(kShiftKeyCode));
    SetTimer(window_, kPressedTimer, kPressedMs, nullptr);
}

void TalvornIMEKBDlg::showPressed(const OnScreenKey* key) {
    if (key == nullptr) key = pressed_;
    if (key == nullptr) return;
    const PixelRect shown = drawing().toClient(key->rect);
    const RECT area{shown.left, shown.top, shown.right, shown.bottom};
    InvalidateRect(window_, &area, FALSE);
}

void TalvornIMEKBDlg::releasePressed() {
    KillTimer(window_, kPressedTimer);
    showPressed(nullptr);
    pressed_ = nullptr;
}

void TalvornIMEKBDlg::rememberPlace() {
    RECT outer{};
    if (!GetWindowRect(window_, &outer)) return;
    app_.settings().KeyboardWindowPlace =
        WindowPlace{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
}

void TalvornIMEKBDlg::windowMoved(const WINDOWPOS& position) {
    const bool movedOrSized =
        (position.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE);
    if (placing_ || !hasPicture_ || !movedOrSized || IsIconic(window_)) return;
    rememberPlace();
}

TalvornIMEKBDlg* windowObject(HWND window) {
    return gKeyboardWindow && gKeyboardWindow->window() == window ? gKeyboardWindow.get() : nullptr;
}

const wchar_t* commandKeyLabel(KeyAction action) {
    switch (action) {
        case KeyAction::Shift:
            return L"Shift";
        case KeyAction::Space:
            return L"Space";
        case KeyAction::Backspace:
            return L"Backspace";
        case KeyAction::Enter:
            return L"Enter";
        case KeyAction::Character:
            break;
    }
    return L"";
}

// The picture's keys, the command row in the gap left for it, then the rest of the picture.
void paintPicture(HDC device, const KeyboardDrawing& drawing) {
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    gPicture->get_Width(&width);
    gPicture->get_Height(&height);
    // A picture drawn smaller than it is keeps its thin lines and small letters legible.
    SetStretchBltMode(device, HALFTONE);
    SetBrushOrgEx(device, 0, 0, nullptr);
    const int pictureHeight = std::max(gPictureSize.height, 1);
    for (const PictureBand& band : pictureBands(drawing, gPictureSize.height)) {
        if (band.pictureBottom <= band.pictureTop) continue;
        const auto top =
            static_cast<OLE_YPOS_HIMETRIC>(MulDiv(band.pictureTop, height, pictureHeight));
        const auto bottom =
            static_cast<OLE_YPOS_HIMETRIC>(MulDiv(band.pictureBottom, height, pictureHeight));
        // HIMETRIC counts upwards from the picture's bottom edge: a negative height is upright.
        gPicture->Render(device, band.client.left, band.client.top,
                         band.client.right - band.client.left, band.client.bottom - band.client.top,
                         0, height - top, width, -(bottom - top), nullptr);
    }
}

void paintCommandKeys(HDC device, const KeyboardDrawing& drawing, bool shiftLatched) {
    const int keyHeight = drawing.toClient({0, 0, 0, kPictureKeySize}).bottom - kPictureTop;
    HFONT font = CreateFontW(-std::max(keyHeight * 3 / 10, 8), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Segoe UI");
    HGDIOBJ oldFont = SelectObject(device, font);
    HPEN pen = CreatePen(PS_SOLID, 1, kKeyBorder);
    HGDIOBJ oldPen = SelectObject(device, pen);
    SetBkMode(device, TRANSPARENT);
    SetTextColor(device, kKeyText);
    for (const OnScreenKey& key : onScreenKeys()) {
        if (key.action == KeyAction::Character) continue;
        const PixelRect shown = drawing.toClient(key.rect);
        const bool latched = key.action == KeyAction::Shift && shiftLatched;
        HBRUSH fill = CreateSolidBrush(latched ? kLatchedFill : kCommandKeyFill);
        HGDIOBJ oldBrush = SelectObject(device, fill);
        const int corner = std::max(keyHeight / 6, 2);
        RoundRect(device, shown.left, shown.top, shown.right, shown.bottom, corner, corner);
        SelectObject(device, oldBrush);
        DeleteObject(fill);
        RECT text{shown.left, shown.top, shown.right, shown.bottom};
        DrawTextW(device, commandKeyLabel(key.action), -1, &text,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(device, oldPen);
    DeleteObject(pen);
    SelectObject(device, oldFont);
    DeleteObject(font);
}

// A frame around the key just clicked; its face stays readable.
void paintPressedKey(HDC device, const KeyboardDrawing& drawing, const OnScreenKey* key) {
    if (key == nullptr) return;
    const PixelRect shown = drawing.toClient(key->rect);
    HBRUSH brush = CreateSolidBrush(kPressedColour);
    for (int inset = 0; inset < kPressedFrame; ++inset) {
        const RECT frame{shown.left + inset, shown.top + inset, shown.right - inset,
                         shown.bottom - inset};
        FrameRect(device, &frame, brush);
    }
    DeleteObject(brush);
}

void paint(HWND window) {
    PAINTSTRUCT paintData{};
    HDC device = BeginPaint(window, &paintData);
    if (TalvornIMEKBDlg* object = windowObject(window); object != nullptr && gPicture != nullptr) {
        const KeyboardDrawing drawing = object->drawing();
        paintPicture(device, drawing);
        paintCommandKeys(device, drawing, object->shiftLatched());
        paintPressedKey(device, drawing, object->pressedKey());
    }
    EndPaint(window, &paintData);
}

// The client rectangle of a key, packed for the tests' query; 0 for an unknown key.
LRESULT keyRect(HWND window, WPARAM key) {
    TalvornIMEKBDlg* object = windowObject(window);
    const OnScreenKey* found = findOnScreenKey(static_cast<char16_t>(key));
    if (object == nullptr || found == nullptr || gPicture == nullptr) return 0;
    const PixelRect rect = object->drawing().toClient(found->rect);
    const auto pack = [](int value, int shift) {
        return static_cast<LRESULT>(static_cast<uint64_t>(value & 0xFFFF) << shift);
    };
    return pack(rect.left, 0) | pack(rect.top, 16) | pack(rect.right, 32) | pack(rect.bottom, 48);
}

// The help button stays at the right edge of a window the user made narrower or wider.
void keepHelpButtonRight(HWND window) {
    HWND button = GetDlgItem(window, IDC_DETAILED_HELP);
    RECT client{}, place{};
    if (button == nullptr || !GetClientRect(window, &client) || !GetWindowRect(button, &place))
        return;
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    const int width = place.right - place.left;
    const int left = std::max<int>(client.right - width - kPictureLeft, kPictureLeft);
    SetWindowPos(button, nullptr, left, place.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR answer(HWND window, LRESULT result) {
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}

void runCommand(HWND window, WPARAM wParam) {
    TalvornIMEKBDlg* object = windowObject(window);
    if (object == nullptr) return;
    if (LOWORD(wParam) == IDC_HIDE_AT_START && HIWORD(wParam) == BN_CLICKED) {
        object->app().reportSave(
            storeHideKeyboard(object->app().settings(),
                              IsDlgButtonChecked(window, IDC_HIDE_AT_START) == BST_CHECKED));
    } else if (LOWORD(wParam) == IDC_DETAILED_HELP && HIWORD(wParam) == BN_CLICKED) {
        showHelp(object->app());
    }
}

INT_PTR CALLBACK keyboardWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == gKeyRectMessage && gKeyRectMessage != 0)
        return answer(window, keyRect(window, wParam));
    switch (message) {
        case WM_PAINT:
            paint(window);
            return TRUE;
        case WM_MOUSEACTIVATE:
            // The program being typed into keeps the focus.
            return answer(window, MA_NOACTIVATE);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:  // a key clicked twice quickly types twice
            if (TalvornIMEKBDlg* object = windowObject(window))
                object->click({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return TRUE;
        case WM_SIZE:
            keepHelpButtonRight(window);
            InvalidateRect(window, nullptr, TRUE);
            return FALSE;
        case WM_TIMER:
            if (wParam != kPressedTimer) return FALSE;
            if (TalvornIMEKBDlg* object = windowObject(window)) object->releasePressed();
            return TRUE;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {kSmallestKeyboardWindow.width,
                                      kSmallestKeyboardWindow.height};
            return TRUE;
        }
        case WM_WINDOWPOSCHANGED:
            if (TalvornIMEKBDlg* object = windowObject(window))
                object->windowMoved(*reinterpret_cast<const WINDOWPOS*>(lParam));
            return FALSE;
        case WM_ACTIVATE:
            setActiveDialog(LOWORD(wParam) != WA_INACTIVE ? window : nullptr);
            return FALSE;
        case WM_CLOSE:
            // The window is destroyed rather than ended: it is modeless.
            if (windowObject(window) != nullptr) gKeyboardWindow.reset();
            if (gHook != nullptr) gHook->setOnScreenKeyboard(0);
            DestroyWindow(window);
            return TRUE;
        case WM_COMMAND:
            runCommand(window, wParam);
            return TRUE;
        case WM_DESTROY:
            if (activeDialog() == window) setActiveDialog(nullptr);
            return FALSE;
        default:
            return FALSE;
    }
}

void startCom() {
    if (gComStarted) return;
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    gComStarted = result == S_OK || result == S_FALSE;
}

}  // namespace

void setOnScreenKeyboardHook(KeyboardHook* hook) {
    gHook = hook;
}

void showKeyboardWindow(TalvornIMEDlg& app, HINSTANCE instance) {
    if (gKeyboardWindow) return;
    startCom();
    gKeyboardWindow = std::make_unique<TalvornIMEKBDlg>(instance, app);
    HWND window = gKeyboardWindow->create();
    if (window == nullptr) {
        gKeyboardWindow.reset();
        return;
    }
    gKeyboardWindow->setImage(picturePath(app.exeFolder(), app.keyboards().currentKeyboard()));
    if (gHook != nullptr) gHook->setOnScreenKeyboard(reinterpret_cast<WindowId>(window));
    // Shown without activation: the program in front keeps the focus.
    ShowWindow(window, SW_SHOWNOACTIVATE);
}

void keyboardChanged(TalvornIMEDlg& app) {
    if (!gKeyboardWindow) return;
    gKeyboardWindow->setImage(picturePath(app.exeFolder(), app.keyboards().currentKeyboard()));
}

void closeKeyboardWindow() {
    if (gHook != nullptr) gHook->setOnScreenKeyboard(0);
    if (gKeyboardWindow) {
        HWND window = gKeyboardWindow->window();
        gKeyboardWindow.reset();
        DestroyWindow(window);
    }
    releasePicture();
    if (gComStarted) CoUninitialize();
    gComStarted = false;
}

}  // namespace talvorn
