/*
 * Carries settings between the dialog's controls and the plug-in's engine, with SettingsPageValues
 * as the form between them. WM_INITDIALOG fills the controls from the engine; IDOK reads them all
 * back, applies them and may warn that the file was not written. Controls are read at no other
 * time, so cancelling has nothing to undo. Without an engine the same messages are answered but
 * change nothing.
 */
#include "settings_page_windows.h"

#include "plugin_engine.h"
#include "settings_location.h"
#include "settings_page.h"

namespace talvorn {

namespace {

// Outlives a single page: each opening of the dialog in this module asks the same object.
SaveFailureNotice gSaveFailure;

void reportIfNotSaved(HWND page, bool saved, const CIndicEngine& engine) {
    // The order matters: a successful claim lasts for the whole process, so it is made only once a
    // message is due. Claiming first could silence the other module's report with nothing shown.
    if (!gSaveFailure.shouldReport(saved) || !claimSaveFailureReport()) return;
    const std::u16string text = saveFailureMessage(u"Talvorn Indic", engine.settingsPath());
    // wchar_t is 16 bits wide on Windows, so the UTF-16 text can be passed by a cast.
    MessageBoxW(GetParent(page), reinterpret_cast<const wchar_t*>(text.c_str()), L"Talvorn Indic",
                MB_ICONWARNING);
}

bool isChecked(HWND page, int box) {
    return SendDlgItemMessageW(page, box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void setChecked(HWND page, int box, bool checked) {
    SendDlgItemMessageW(page, box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int selectedIndex(HWND page, int box) {
    LRESULT index = SendDlgItemMessageW(page, box, CB_GETCURSEL, 0, 0);
    // With nothing selected the index is 1, which applySettingsPage stores as Panchamakshar.
    return index == CB_ERR ? 1 : int(index);
}

void fillRuleBox(HWND page, int box, int selected) {
    // The index set here and read back later is a position in kTypingRuleItems, so the box must
    // keep that order. A second call on the same page would append the items again.
    for (const char16_t* item : kTypingRuleItems)
        SendDlgItemMessageW(page, box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendDlgItemMessageW(page, box, CB_SETCURSEL, WPARAM(selected), 0);
}

void fillPage(HWND page, const SettingsPageValues& values) {
    // Unchecked languages are not touched, so this suits a newly created page; it would not clear
    // a check set earlier.
    for (size_t box = 0; box < values.languageChecked.size(); ++box)
        if (values.languageChecked[box]) setChecked(page, kFirstLanguageBox + int(box), true);
    setChecked(page, kDigitsBox, values.digitInEnglish);
    setChecked(page, kFullLettersBox, values.outputFullLetter);
    setChecked(page, kSmartBackspaceBox, values.backspaceEnabled);
    setChecked(page, kNormalizedTextBox, values.outputNormalized);
    fillRuleBox(page, kHindiRuleBox, values.hindiRule);
    fillRuleBox(page, kKannadaRuleBox, values.kannadaRule);
    fillRuleBox(page, kKashmiriRuleBox, values.kashmiriRule);
}

SettingsPageValues readPage(HWND page) {
    SettingsPageValues values;
    for (size_t box = 0; box < values.languageChecked.size(); ++box)
        values.languageChecked[box] = isChecked(page, kFirstLanguageBox + int(box));
    values.digitInEnglish = isChecked(page, kDigitsBox);
    values.outputFullLetter = isChecked(page, kFullLettersBox);
    values.backspaceEnabled = isChecked(page, kSmartBackspaceBox);
    values.outputNormalized = isChecked(page, kNormalizedTextBox);
    values.hindiRule = selectedIndex(page, kHindiRuleBox);
    values.kannadaRule = selectedIndex(page, kKannadaRuleBox);
    values.kashmiriRule = selectedIndex(page, kKashmiriRuleBox);
    return values;
}

}  // namespace

INT_PTR CALLBACK settingsPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM) {
    CIndicEngine* engine = pluginEngine();
    try {
        if (message == WM_INITDIALOG) {
            if (engine) fillPage(page, settingsPageValues(*engine));
            return TRUE;
        }
        if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
            if (engine) reportIfNotSaved(page, applySettingsPage(*engine, readPage(page)), *engine);
            return TRUE;
        }
        if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) return TRUE;
    } catch (...) {
        return TRUE;  // nothing crosses into the host's dialog
    }
    return FALSE;
}

}  // namespace talvorn
