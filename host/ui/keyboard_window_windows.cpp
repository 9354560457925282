// The keyboard help window 139: an always-on-top picture of the current keyboard's layout,
// a check box that hides it at start and a button to the detailed help.
#include <windows.h>
// after windows.h, whose types they use
#include <ole2.h>
#include <olectl.h>

#include <memory>

#include "host_windows_windows.h"
#include "keyboard_window.h"
#include "main_window_windows.h"
#include "resource.h"

namespace talvorn {

namespace {

// Larger files are no keyboard picture; they are not read.
constexpr LONGLONG kMaxPictureBytes = 32 * 1024 * 1024;

class TalvornIMEKBDlg;
std::unique_ptr<TalvornIMEKBDlg> gKeyboardWindow;
// Shared by loading and painting; it outlives the window until the next picture or the end.
IPicture* gPicture = nullptr;
// The size the picture is drawn at, fitted to the work area when the window was sized.
PixelSize gDrawing;
bool gComStarted = false;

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

  private:
    void loadPicture(const std::filesystem::path& path);
    void fitToPicture();

    HWND window_ = nullptr;
    HINSTANCE instance_;
    int frameHeight_ = 0;
    int frameWidth_ = 0;
    bool hasPicture_ = false;  // the window was sized for a picture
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
    if (path) loadPicture(*path);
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

void TalvornIMEKBDlg::fitToPicture() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const PixelSize frame{frameWidth_, frameHeight_};
    HDC screen = GetDC(window_);
    gDrawing =
        fittedDrawingSize(pictureSize(*gPicture, screen),
                          drawingRoom({work.right - work.left, work.bottom - work.top}, frame));
    ReleaseDC(window_, screen);
    const PixelSize outer = windowSize(frame, gDrawing);
    RECT current{};
    GetWindowRect(window_, &current);
    const PixelPoint placed =
        windowPosition({current.left, current.top}, outer,
                       {work.left, work.top, work.right, work.bottom}, !hasPicture_);
    hasPicture_ = true;
    SetWindowPos(window_, nullptr, placed.x, placed.y, outer.width, outer.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void paint(HWND window) {
    PAINTSTRUCT paintData{};
    HDC device = BeginPaint(window, &paintData);
    if (gPicture != nullptr) {
        OLE_XSIZE_HIMETRIC width = 0;
        OLE_YSIZE_HIMETRIC height = 0;
        gPicture->get_Width(&width);
        gPicture->get_Height(&height);
        // A picture drawn smaller than it is keeps its thin lines and small letters legible.
        SetStretchBltMode(device, HALFTONE);
        SetBrushOrgEx(device, 0, 0, nullptr);
        // The source starts at the picture's bottom edge with a negative height: upright.
        gPicture->Render(device, kPictureLeft, kPictureTop, gDrawing.width, gDrawing.height, 0,
                         height, width, -height, nullptr);
    }
    EndPaint(window, &paintData);
}

TalvornIMEKBDlg* windowObject(HWND window) {
    return gKeyboardWindow && gKeyboardWindow->window() == window ? gKeyboardWindow.get() : nullptr;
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

INT_PTR CALLBACK keyboardWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_PAINT:
            paint(window);
            return TRUE;
        case WM_ACTIVATE:
            setActiveDialog(LOWORD(wParam) != WA_INACTIVE ? window : nullptr);
            return FALSE;
        case WM_CLOSE:
            // The window is destroyed rather than ended: it is modeless.
            if (windowObject(window) != nullptr) gKeyboardWindow.reset();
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

void showKeyboardWindow(TalvornIMEDlg& app, HINSTANCE instance) {
    if (gKeyboardWindow) return;
    startCom();
    gKeyboardWindow = std::make_unique<TalvornIMEKBDlg>(instance, app);
    if (gKeyboardWindow->create() == nullptr) {
        gKeyboardWindow.reset();
        return;
    }
    gKeyboardWindow->setImage(picturePath(app.exeFolder(), app.keyboards().currentKeyboard()));
}

void keyboardChanged(TalvornIMEDlg& app) {
    if (!gKeyboardWindow) return;
    gKeyboardWindow->setImage(picturePath(app.exeFolder(), app.keyboards().currentKeyboard()));
}

void closeKeyboardWindow() {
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
