#include "normalized_screen.h"

#include <algorithm>

#include "indic_engine.h"
#include "utf16_cut.h"

namespace talvorn {

namespace {

// The text is cut once it passes kLongestText, keeping at least kKeptText
// units: far more than any edit deletes (a rule replaces the text of at most
// eight remembered keys).
constexpr size_t kLongestText = 256;
constexpr size_t kKeptText = 128;

bool isSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

}  // namespace

void NormalizedScreen::clear() {
    typed_.clear();
    shown_.clear();
}

EditResult NormalizedScreen::follow(uint32_t character, bool ctrl, bool alt,
                                    const EditResult& edit) {
    if (!edit.handled) {
        if (character >= 32 && character <= 126 && !ctrl && !alt) {
            // A printable ASCII character neither composes nor moves: the host types it as it is.
            typed_.push_back(char16_t(character));
            shown_.push_back(char16_t(character));
        } else {
            clear();
        }
        return edit;
    }
    if (size_t(edit.backspaces) > typed_.size()) {
        clear();  // reaches text this screen no longer holds: pass the edit on unchanged
        return edit;
    }
    typed_.resize(typed_.size() - size_t(edit.backspaces));
    typed_ += edit.text;
    normalizer_.normalize(typed_, target_);

    const size_t common =
        size_t(std::mismatch(shown_.begin(), shown_.end(), target_.begin(), target_.end()).first -
               shown_.begin());
    EditResult normalized{true, int16_t(shown_.size() - common),
                          cutUtf16(std::u16string_view(target_).substr(common), kMaxEditUnits)};
    shown_.resize(common);
    shown_ += normalized.text;
    keepTailOnly();
    return normalized;
}

// Cuts both texts before a code point that nothing before it composes with or
// moves across, where the screen is known to show the normalised text.
void NormalizedScreen::keepTailOnly() {
    if (typed_.size() <= kLongestText || shown_ != target_) return;
    for (size_t cut = typed_.size() - kKeptText; cut > 0; --cut) {
        if (isSurrogate(typed_[cut]) || !isStableStarter(typed_[cut])) continue;
        normalizer_.normalize(TextView(typed_).substr(0, cut), prefix_);
        if (shown_.compare(0, prefix_.size(), prefix_) != 0) return;
        typed_.erase(0, cut);
        shown_.erase(0, prefix_.size());
        return;
    }
}

}  // namespace talvorn
