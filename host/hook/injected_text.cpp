#include "injected_text.h"

#include <algorithm>

#include "text_pieces.h"

namespace talvorn {

DeletionPlan InjectedText::planDeletion(std::size_t units, DeletionGranularity granularity) const {
    const std::u16string_view known = text();
    const std::size_t remembered = std::min(units, length_);
    const std::size_t keepUpTo = length_ - remembered;
    std::size_t start = length_;
    std::size_t backspaces = 0;
    while (start > keepUpTo) {
        start = pieceStart(known, start, granularity);
        ++backspaces;
    }
    return DeletionPlan{backspaces + (units - remembered), known.substr(start, keepUpTo - start)};
}

void InjectedText::applyEdit(std::size_t units, std::u16string_view typed) {
    length_ = units > length_ ? 0 : length_ - units;
    if (typed.size() >= units_.size()) {
        typed = typed.substr(typed.size() - units_.size());
        length_ = 0;
    }
    const std::size_t overflow =
        length_ + typed.size() > units_.size() ? length_ + typed.size() - units_.size() : 0;
    if (overflow > 0) {
        std::copy(units_.begin() + overflow, units_.begin() + length_, units_.begin());
        length_ -= overflow;
    }
    std::copy(typed.begin(), typed.end(), units_.begin() + length_);
    length_ += typed.size();
}

}  // namespace talvorn
