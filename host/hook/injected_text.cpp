/*
 * Remembers the latest text on the screen and works out from it how many Backspaces an edit needs
 * and what they take too much of. planDeletion only reads the record; applyEdit must follow once
 * the keys were sent, or later plans count from the wrong text. before_ carries what is known of
 * the text ahead of the record into the cluster decisions.
 */
#include "injected_text.h"

#include <algorithm>

namespace talvorn {

void InjectedText::clear() {
    // The caret may not have moved: a linker typed last still joins the next consonant.
    before_ = textAfter(text(), before_);
    length_ = 0;
}

DeletionPlan InjectedText::planDeletion(std::size_t units, DeletionGranularity granularity) const {
    const std::u16string_view known = text();
    const std::size_t remembered = std::min(units, length_);
    if (remembered < units && granularity == DeletionGranularity::Cluster) return {false, 0, {}};
    const std::size_t keepUpTo = length_ - remembered;
    std::size_t start = length_;
    std::size_t backspaces = 0;
    // The last piece may reach past keepUpTo. With one cluster of 3 units held and 1 unit to
    // delete, one Backspace takes all 3 and the first 2 come back as retype.
    while (start > keepUpTo) {
        const Piece piece = pieceBefore(known, start, granularity, before_);
        if (piece.open) return {false, 0, {}};
        start = piece.start;
        ++backspaces;
    }
    return {true, backspaces + (units - remembered), known.substr(start, keepUpTo - start)};
}

void InjectedText::applyEdit(std::size_t units, std::u16string_view typed) {
    if (units > length_) {
        length_ = 0;  // deleted more than was known: only the new text is known
        before_ = TextBefore::Unknown;
    } else {
        length_ -= units;
    }
    for (const char16_t unit : typed) append(unit);
}

void InjectedText::append(char16_t unit) {
    if (length_ == units_.size()) dropOldestCluster();
    units_[length_++] = unit;
}

void InjectedText::dropOldestCluster() {
    const std::u16string_view known = text();
    std::size_t start = 1;
    while (start < length_ && !clusterBeginsAt(known, start)) ++start;
    // One cluster fills the whole record, so there is no place to cut it.
    if (start == length_) {
        clear();
        return;
    }
    std::copy(units_.begin() + start, units_.begin() + length_, units_.begin());
    length_ -= start;
    // The record now starts at a cluster's beginning, so its first character cannot join what was
    // dropped.
    before_ = TextBefore::Boundary;
}

}  // namespace talvorn
