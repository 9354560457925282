/*
 * Numbers the languages of the registered keyboards and translates between those ids and names.
 * build fills the table from the manager, and insertItems, findId and findNames only read it, so
 * build has to run first. insertItems asks each keyboard again which languages are enabled, so the
 * entries can change between menus while the ids stay the same.
 */
#include "kb_menu.h"

#include <string_view>

namespace talvorn {

namespace {

// Splits at every ",", keeping empty pieces: "" gives one empty piece, "a," two.
template <typename Visit>
void forEachPiece(std::u16string_view list, Visit visit) {
    for (;;) {
        const auto comma = list.find(u',');
        // Without a comma the count is npos, so substr gives the whole rest as the last piece.
        visit(list.substr(0, comma));
        if (comma == std::u16string_view::npos) return;
        list.remove_prefix(comma + 1);
    }
}

// ",name," so that only whole names between commas match.
std::u16string bracketed(std::u16string_view names) {
    std::u16string text;
    text.reserve(names.size() + 2);
    text += u',';
    text += names;
    text += u',';
    return text;
}

}  // namespace

KBMenu::~KBMenu() = default;

int32_t KBMenu::build(KeyboardManager& manager, int32_t firstId) {
    int32_t id = firstId;
    const auto& keyboards = manager.keyboards();
    for (auto entry = keyboards.rbegin(); entry != keyboards.rend(); ++entry) {
        Keyboard& keyboard = *entry->second;
        LanguageTable languages;
        forEachPiece(keyboard.getLanguages(), [&](std::u16string_view language) {
            // A language listed twice keeps its first id, yet the second still uses up a number:
            // "a,a" from 5000 gives a = 5000 and returns 5002.
            languages.emplace(std::u16string(language), id);
            ++id;
        });
        keyboards_.emplace(keyboard.getKBName(), std::move(languages));
    }
    return id;
}

void KBMenu::insertItems(TrayMenu& menu, const KeyboardManager& manager) const {
    const std::size_t count = keyboards_.size();
    std::size_t number = 0;
    for (const auto& [keyboardName, languages] : keyboards_) {
        ++number;
        // With four keyboards the first three get a submenu each and the last goes straight into
        // the tray popup; with one or two, none gets a submenu.
        const bool flat = count <= 2 || number == count;
        TrayMenu::Handle target = flat ? menu.root() : menu.createPopup();
        Keyboard* keyboard = manager.findKeyboard(keyboardName);
        const std::u16string enabled =
            bracketed(keyboard != nullptr ? keyboard->getEnabledLanguages() : std::u16string());
        for (const auto& [language, id] : languages) {
            // Searching ",Ben," in ",Bengali," finds nothing, where a bare "Ben" would match.
            if (enabled.find(bracketed(language)) == std::u16string::npos) continue;
            menu.insertItem(target, id, menuText(language));
        }
        if (!flat) menu.insertSubmenu(menu.root(), target, menuText(keyboardName));
    }
}

int32_t KBMenu::findId(const std::u16string& keyboard, const std::u16string& language) const {
    const auto languages = keyboards_.find(keyboard);
    if (languages == keyboards_.end()) return 0;
    const auto entry = languages->second.find(language);
    return entry == languages->second.end() ? 0 : entry->second;
}

LanguageChoice KBMenu::findNames(int32_t id) const {
    // 0 is findId's answer for an unknown pair, so it never names a language.
    if (id == 0) return {};
    for (const auto& [keyboard, languages] : keyboards_) {
        for (const auto& [language, languageId] : languages) {
            if (languageId == id) return LanguageChoice{keyboard, language};
        }
    }
    return {};
}

}  // namespace talvorn
