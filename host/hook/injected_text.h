// What the keyboard has put on the screen since the word began, as far as the host knows it:
// the text it injected and the characters it let through. With it the host turns the
// keyboard's Backspace count (UTF-16 units) into the Backspaces an application needs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "deletion_granularity.h"

namespace talvorn {

// A fixed record, so that typing needs no memory from the heap; older text falls out.
inline constexpr std::size_t kInjectedTextUnits = 64;

struct DeletionPlan {
    std::size_t backspaces = 0;
    // What the Backspaces delete beyond the units asked for and must be typed again (a part
    // of a cluster that stays). Points into the record; valid until it changes.
    std::u16string_view retype;
};

class InjectedText {
  public:
    void clear() { length_ = 0; }
    std::u16string_view text() const { return {units_.data(), length_}; }

    // How to delete the last `units` units in an application of this granularity. Beyond the
    // text remembered, one Backspace a unit.
    DeletionPlan planDeletion(std::size_t units, DeletionGranularity granularity) const;
    // The screen changed: the last `units` units were deleted, then `typed` was typed.
    void applyEdit(std::size_t units, std::u16string_view typed);

  private:
    std::array<char16_t, kInjectedTextUnits> units_{};
    std::size_t length_ = 0;
};

}  // namespace talvorn
