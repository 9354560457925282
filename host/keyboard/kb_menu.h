// The language part of the tray menu: a command id for every (keyboard, language) pair,
// handed out once at start-up, and the entries of the enabled languages.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "keyboard_manager.h"
#include "tray_menu.h"

namespace talvorn {

inline constexpr int32_t kFirstLanguageId = 5000;

struct LanguageChoice {
    std::u16string keyboard;
    std::u16string language;
};

class KBMenu {
  public:
    using LanguageTable = std::map<std::u16string, int32_t>;
    using KeyboardTable = std::map<std::u16string, LanguageTable>;

    virtual ~KBMenu();

    // Gives ids from firstId on, keyboards in descending name order, languages in list
    // order; returns the first id not used.
    int32_t build(KeyboardManager& manager, int32_t firstId);
    // Inserts the entries of the enabled languages into a freshly loaded tray menu.
    void insertItems(TrayMenu& menu, const KeyboardManager& manager) const;
    // The id of the pair, or 0.
    int32_t findId(const std::u16string& keyboard, const std::u16string& language) const;
    // The pair that owns the id, or two empty names.
    LanguageChoice findNames(int32_t id) const;

    const KeyboardTable& table() const { return keyboards_; }

  private:
    KeyboardTable keyboards_;
};

}  // namespace talvorn
