// Extended grapheme clusters as the Unicode Character Database of Debian's unicode-data
// package defines them (UAX #29 with the conjunct rule GB9c of Unicode 15.1), worked out
// from the data files apart from the host's own table: the roles of code points, and a screen
// whose Backspace deletes the last cluster found by segmenting its text from the start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cluster_roles.h"

namespace talvorn::testing {

class UnicodeClusters {
  public:
    // Null when the data files cannot be read.
    static const UnicodeClusters* instance();

    ClusterRole roleOf(char32_t c) const;
    // The start of the last cluster of the text.
    std::size_t lastClusterStart(std::u16string_view text) const;

  private:
    enum Flag : uint8_t {
        kGraphemeExtend = 1,
        kSpacingMark = 2,
        kCombining = 4,  // canonical combining class not 0
        kConsonant = 8,
        kVirama = 16,
        kLinkingScript = 32,
        kPrepend = 64,
    };
    bool load();
    bool has(char32_t c, uint8_t flag) const { return c < flags_.size() && (flags_[c] & flag); }

    std::vector<uint8_t> flags_;
};

}  // namespace talvorn::testing
