// The settings dialog 140: a tab control with the host page 141 first and then the page of
// every keyboard that has one. OK and Cancel go to every page, the host page first.
#include <windows.h>
// after windows.h, whose types it uses
#include <commctrl.h>

#include <memory>
#include <vector>

#include "host_windows_windows.h"
#include "main_window_windows.h"
#include "run_at_startup.h"
#include "settings_dialog.h"

namespace talvorn {

namespace {

// Pixels between the tab control's outline and the pages, below the tabs.
constexpr int kPageInsetTop = 25;
constexpr int kPageInset = 10;

// On Windows wchar_t is a 16-bit UTF-16 unit like char16_t, so only the pointer type changes.
// Nothing is copied, and the result lives as long as the text passed in.
const wchar_t* wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

// State of the one open settings dialog. It is filled before the window is created, except for
// window and startsWithWindows, which are set while WM_INITDIALOG is handled.
struct TalvornIMESettingsDlg {
    HWND window = nullptr;
    HINSTANCE instance = nullptr;
    TalvornIMEDlg* app = nullptr;
    bool closing = false;            // the pages are being told OK or Cancel
    bool startsWithWindows = false;  // what the host page's Run value box showed at first
};

// Non-null from just before the dialog is created until it closes; showSettingsDialog uses it to
// refuse a second dialog.
std::unique_ptr<TalvornIMESettingsDlg> gSettingsDialog;
std::vector<HWND> gPages;  // tab order, the host page first
HWND gTabControl = nullptr;

bool isChecked(HWND page, int box) {
    return SendDlgItemMessageW(page, box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void setChecked(HWND page, int box, bool checked) {
    SendDlgItemMessageW(page, box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The strings are added in choice order so that the box's selection index is the choice number.
// This needs a box that does not sort its entries. A choice of -1 (kNoKeyChoice) makes
// CB_SETCURSEL clear the selection.
void fillKeyBox(HWND page, int box, int choice) {
    for (int index = 0; index < kKeyChoiceCount; ++index) {
        const std::u16string text = keyChoiceText(index);
        SendDlgItemMessageW(page, box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendDlgItemMessageW(page, box, CB_SETCURSEL, static_cast<WPARAM>(choice), 0);
}

void fillHostPage(HWND page, const HostPageValues& values) {
    for (std::size_t row = 0; row < kShortcutRowCount; ++row) {
        const ShortcutRow& controls = kShortcutRows[row];
        setChecked(page, controls.ctrlBox, values.rows[row].ctrl);
        setChecked(page, controls.altBox, values.rows[row].alt);
        fillKeyBox(page, controls.keyBox, values.rows[row].keyChoice);
    }
    setChecked(page, IDC_HIDE_KEYBOARD, values.hideKeyboard);
    setChecked(page, IDC_BLOCK_SHORTCUT, values.blockShortcutKey);
    setChecked(page, IDC_CHECK_FOR_UPDATE, values.checkForUpdate);
    setChecked(page, IDC_REMEMBER_PROGRAM_LANGUAGE, values.rememberProgramLanguage);
}

HostPageValues readHostPage(HWND page) {
    HostPageValues values;
    for (std::size_t row = 0; row < kShortcutRowCount; ++row) {
        const ShortcutRow& controls = kShortcutRows[row];
        // CB_ERR means that no entry is selected; storeHostPage then keeps the row's previous key.
        const LRESULT choice = SendDlgItemMessageW(page, controls.keyBox, CB_GETCURSEL, 0, 0);
        values.rows[row] = {isChecked(page, controls.ctrlBox), isChecked(page, controls.altBox),
                            choice == CB_ERR ? kNoKeyChoice : static_cast<int>(choice)};
    }
    values.hideKeyboard = isChecked(page, IDC_HIDE_KEYBOARD);
    values.blockShortcutKey = isChecked(page, IDC_BLOCK_SHORTCUT);
    values.checkForUpdate = isChecked(page, IDC_CHECK_FOR_UPDATE);
    values.rememberProgramLanguage = isChecked(page, IDC_REMEMBER_PROGRAM_LANGUAGE);
    return values;
}

std::u16string programPath() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // GetModuleFileNameW returns 0 on failure and the buffer size when the path was cut, so a
    // length of 0 or MAX_PATH gives an empty string instead of a partial path.
    return length > 0 && length < MAX_PATH ? std::u16string(reinterpret_cast<char16_t*>(path))
                                           : std::u16string();
}

// Fills the host page when it is created and stores it when the dialog passes on OK. Cancel is
// only acknowledged, so edits in the controls are dropped with the window.
INT_PTR CALLBACK hostPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM) {
    TalvornIMEDlg* app = gSettingsDialog ? gSettingsDialog->app : nullptr;
    if (message == WM_INITDIALOG) {
        if (app != nullptr) fillHostPage(page, hostPageValues(app->settings()));
        if (gSettingsDialog) {
            // The state shown at first is kept so that OK can hand over both it and the final
            // state of the box.
            gSettingsDialog->startsWithWindows =
                startsWithWindows(*makeRegistryRunValueStore(), programPath());
            setChecked(page, IDC_START_WITH_WINDOWS, gSettingsDialog->startsWithWindows);
        }
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        if (app != nullptr) app->reportSave(storeHostPage(app->settings(), readHostPage(page)));
        // Tested again because reportSave may call into the platform to show a failure, and the
        // record is gone if closeSettingsDialog ran in the meantime.
        if (gSettingsDialog)
            storeStartWithWindows(*makeRegistryRunValueStore(), programPath(),
                                  gSettingsDialog->startsWithWindows,
                                  isChecked(page, IDC_START_WITH_WINDOWS));
        return TRUE;
    }
    return message == WM_COMMAND && LOWORD(wParam) == IDCANCEL;
}

// Creates the host page window; the object is not needed once the window exists.
class TalvornIMESettingsPageDlg {
  public:
    virtual ~TalvornIMESettingsPageDlg() = default;
    HWND create(HINSTANCE instance, HWND parent) {
        window_ = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_HOST_PAGE), parent,
                                     hostPageProcedure, 0);
        return window_;
    }

  private:
    HWND window_ = nullptr;
};

// Gives the page rectangle in the dialog's client coordinates. A tab control at 10, 10 to 410, 310
// yields 20, 35 to 400, 300.
RECT pageArea(HWND dialog, HWND tabControl) {
    RECT area{};
    GetWindowRect(tabControl, &area);
    // GetWindowRect answers in screen coordinates, while child windows are placed relative to
    // their parent. The rectangle is converted as two points.
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&area), 2);
    area.top += kPageInsetTop;
    area.left += kPageInset;
    area.right -= kPageInset;
    area.bottom -= kPageInset;
    return area;
}

void addPage(HWND page, const char16_t* tabText, const RECT& area) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(wide(tabText));
    // Inserting at gPages.size() before the push keeps each tab's index equal to its page's index,
    // which showSelectedPage depends on.
    SendMessageW(gTabControl, TCM_INSERTITEMW, gPages.size(), reinterpret_cast<LPARAM>(&item));
    // Pages are placed hidden, because they all cover the same area; showSelectedPage then reveals
    // one.
    SetWindowPos(page, HWND_TOP, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_HIDEWINDOW);
    gPages.push_back(page);
}

void showSelectedPage() {
    const LRESULT selected = SendMessageW(gTabControl, TCM_GETCURSEL, 0, 0);
    for (std::size_t index = 0; index < gPages.size(); ++index) {
        // TCM_GETCURSEL gives -1 when no tab is selected, and then every page is hidden.
        const bool show = selected >= 0 && static_cast<std::size_t>(selected) == index;
        ShowWindow(gPages[index], show ? SW_SHOW : SW_HIDE);
    }
}

// A keyboard's page counts only when it really is a child window of the dialog.
bool isPageOf(HWND dialog, WindowHandle page) {
    HWND window = static_cast<HWND>(page);
    return IsWindow(window) && GetParent(window) == dialog;
}

// Runs inside WM_INITDIALOG, when the record is already set. gTabControl must be assigned before
// the first addPage, and the host page goes in first to get tab 0.
void buildPages(HWND dialog, TalvornIMESettingsDlg& record) {
    gTabControl = GetDlgItem(dialog, IDC_SETTINGS_TABS);
    const RECT area = pageArea(dialog, gTabControl);
    TalvornIMESettingsPageDlg hostPage;
    if (HWND page = hostPage.create(record.instance, dialog)) addPage(page, kHostTabText, area);
    for (const KeyboardTab& tab : keyboardTabs(record.app->keyboards(), dialog)) {
        if (!isPageOf(dialog, tab.page)) continue;
        HWND page = static_cast<HWND>(tab.page);
        // Tab and the arrow keys move into the page as into the host page.
        SetWindowLongPtrW(page, GWL_EXSTYLE,
                          GetWindowLongPtrW(page, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
        addPage(page, tab.text.c_str(), area);
    }
    showSelectedPage();
    SetFocus(gTabControl);
}

// Tells every page OK or Cancel, then takes the dialog down. The caller sets closing first so that
// this runs once per dialog.
void finish(HWND dialog, WPARAM wParam, LPARAM lParam) {
    // The list is moved out before any message is sent, so a tab change handled while a page runs
    // its own message loop finds no pages to show or hide.
    const std::vector<HWND> pages = std::move(gPages);
    gPages.clear();
    for (HWND page : pages) SendMessageW(page, WM_COMMAND, wParam, lParam);
    // Released only after the loop, because the host page's OK handler still reads the application
    // and the first startup state from it.
    gSettingsDialog.reset();
    gTabControl = nullptr;
    // A modeless dialog is destroyed, not ended: its pages, the keyboards' among them, go with
    // it while their libraries are loaded.
    DestroyWindow(dialog);
}

INT_PTR CALLBACK settingsDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            if (gSettingsDialog) {
                gSettingsDialog->window = dialog;
                buildPages(dialog, *gSettingsDialog);
            }
            break;
        case WM_ACTIVATE:
            // Records this dialog as the active one while it is activated and clears the entry
            // when it is deactivated.
            setActiveDialog(LOWORD(wParam) != WA_INACTIVE ? dialog : nullptr);
            break;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // TCN_SELCHANGE arrives after the selection has moved, so showSelectedPage already
            // reads the new tab.
            if (header->hwndFrom == gTabControl && header->code == TCN_SELCHANGE)
                showSelectedPage();
            break;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) break;
            // A page that runs a message loop of its own (a message box) must not see a
            // second OK or Cancel while it is being told the first.
            if (gSettingsDialog && gSettingsDialog->window == dialog && !gSettingsDialog->closing) {
                gSettingsDialog->closing = true;
                finish(dialog, wParam, lParam);
            }
            break;
        case WM_DESTROY:
            // Cleared only if this dialog is still the registered one, so another dialog's entry
            // survives.
            if (activeDialog() == dialog) setActiveDialog(nullptr);
            break;
        default:
            break;
    }
    // FALSE leaves default handling to the dialog manager. After WM_INITDIALOG it also keeps the
    // focus on the tab control, where buildPages put it.
    return FALSE;
}

}  // namespace

void showSettingsDialog(TalvornIMEDlg& app, HINSTANCE instance) {
    if (gSettingsDialog) return;
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    // The record must exist before CreateDialogParamW, which sends WM_INITDIALOG before it
    // returns; buildPages and the host page read it there.
    gSettingsDialog = std::make_unique<TalvornIMESettingsDlg>();
    gSettingsDialog->instance = instance;
    gSettingsDialog->app = &app;
    // Room for the host page and at most one page per keyboard.
    gPages.reserve(app.keyboards().keyboardCount() + 1);
    HWND dialog = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_SETTINGS), nullptr,
                                     settingsDialogProcedure, 0);
    // The record is dropped on failure; otherwise the test at the top would block every later
    // attempt to open the dialog.
    if (dialog == nullptr) {
        gSettingsDialog.reset();
        gPages.clear();
        gTabControl = nullptr;
        return;
    }
    SetForegroundWindow(dialog);
}

// Closes the dialog without sending OK or Cancel to the pages, so the host page stores nothing.
// The window handle is copied first because the reset destroys the record that holds it.
void closeSettingsDialog() {
    if (!gSettingsDialog) return;
    HWND dialog = gSettingsDialog->window;
    gSettingsDialog.reset();
    gPages.clear();
    gTabControl = nullptr;
    if (dialog != nullptr) DestroyWindow(dialog);
}

}  // namespace talvorn
