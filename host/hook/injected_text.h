// What the keyboard has put on the screen since the word began, as far as the host knows it:
// the text it injected and the characters it let through. With it the host turns the
// keyboard's Backspace count (UTF-16 units) into the Backspaces an application needs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "deletion_granularity.h"
#include "text_pieces.h"

namespace talvorn {

// A fixed record, so that typing needs no memory from the heap; older text falls out.
inline constexpr std::size_t kInjectedTextUnits = 64;

struct DeletionPlan {
    // False when a Backspace would delete text the record does not hold (a sign typed first
    // after a click belongs to the letter before it): the edit cannot be made safely.
    bool safe = true;
    std::size_t backspaces = 0;
    // What the Backspaces delete beyond the units asked for and must be typed again (a part
    // of a cluster that stays). Points into the record; valid until it changes.
    std::u16string_view retype;
};

class InjectedText {
  public:
    // The word ends: the text before the caret is no longer known.
    void clear();
    std::u16string_view text() const { return {units_.data(), length_}; }

    // How to delete the last `units` units in an application of this granularity. Beyond the
    // text remembered, one Backspace a unit where a Backspace deletes no more than that.
    DeletionPlan planDeletion(std::size_t units, DeletionGranularity granularity) const;
    // The screen changed: the last `units` units were deleted, then `typed` was typed.
    void applyEdit(std::size_t units, std::u16string_view typed);

  private:
    void append(char16_t unit);
    // Drops the oldest cluster to make room.
    void dropOldestCluster();

    std::array<char16_t, kInjectedTextUnits> units_{};
    std::size_t length_ = 0;
    TextBefore before_ = TextBefore::Unknown;
};

}  // namespace talvorn
