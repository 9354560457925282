/*
 * Prepares the service's text for a message box in one pass over its UTF-16 units. Unwanted
 * controls are skipped without being counted, and a surrogate pair or CR LF is handled as one
 * character.
 */
#include "update_message.h"

namespace talvorn {

namespace {

bool isLineBreak(char16_t unit) {
    return unit == u'\r' || unit == u'\n';
}

// C0 and C1 controls and DEL; tabs and line breaks stay.
bool isDroppedControl(char16_t unit) {
    if (unit == u'\t' || isLineBreak(unit)) return false;
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string limitUpdateMessage(std::u16string_view text) {
    std::u16string shown;
    std::size_t characters = 0;
    std::size_t lines = 1;
    for (std::size_t at = 0; at < text.size();) {
        const char16_t unit = text[at];
        if (isDroppedControl(unit)) {
            ++at;
            continue;
        }
        std::size_t length = 1;
        // A high surrogate without its partner keeps length 1 and is copied as it is.
        if (isHighSurrogate(unit) && at + 1 < text.size() && isLowSurrogate(text[at + 1]))
            length = 2;
        else if (unit == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            length = 2;  // one line break
        const bool breaksLine = isLineBreak(unit);
        // Tested before appending, so exactly 2,000 characters get no ellipsis. Lines count from
        // 1: 19 breaks are kept, and the 20th is replaced by the ellipsis.
        if (characters == kUpdateMessageMaxCharacters ||
            (breaksLine && lines == kUpdateMessageMaxLines)) {
            shown += kUpdateMessageEllipsis;
            return shown;
        }
        shown.append(text.substr(at, length));
        ++characters;
        if (breaksLine) ++lines;
        at += length;
    }
    return shown;
}

}  // namespace talvorn
