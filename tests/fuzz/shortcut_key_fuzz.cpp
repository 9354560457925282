// ShortcutKey::parse on any value a configuration file can hold: the shortcut it gives is one
// the hook can compare and the menu can show, and its file value reads back to the same
// shortcut.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "shortcut_key.h"

using talvorn::ShortcutKey;
using talvorn::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    // A line of the file ends at LF, so no value holds one.
    if (value.find('\n') != std::string_view::npos) return 0;

    ShortcutKey key;
    key.set(true, false, 118, false);  // Ctrl+F7, what a short value leaves
    key.parse(value);
    if (key.isChar) {
        check(key.key >= 0 && key.key <= 255, "a character shortcut is one byte");
        check(!(key.key >= 'A' && key.key <= 'Z'), "letters are kept in lower case");
    } else {
        check(key.key >= 112 && key.key <= 123, "a key shortcut is F1 to F12");
    }
    const std::u16string text = key.keyText();
    check(!text.empty() && text.size() <= 3, "the menu shows one character or F1 to F12");

    ShortcutKey reread;
    reread.parse(key.fileValue());
    check(reread.equals(key), "the file value reads back to the same shortcut");
    return 0;
}
