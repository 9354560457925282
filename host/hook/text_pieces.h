// Where the piece of text that one Backspace deletes begins, for each deletion granularity.
// Clusters follow Unicode's extended grapheme clusters (UAX #29 with the conjunct rule GB9c).
#pragma once

#include <cstddef>
#include <string_view>

#include "deletion_granularity.h"

namespace talvorn {

// What is known of the text just before a text's first unit.
enum class TextBefore {
    Boundary,  // a cluster ends there: nothing of it belongs to the text's first cluster
    Unknown,   // taken to end in a letter: a sign at the start belongs to it, a consonant not
    Joining,   // ends in a linker or a prepended sign: whatever follows may belong to it
};

struct Piece {
    std::size_t start = 0;
    // The piece begins at the text's start and may go on into the text before it.
    bool open = false;
};

// The piece that ends at `end` (0 < end <= text.size()).
Piece pieceBefore(std::u16string_view text, std::size_t end, DeletionGranularity granularity,
                  TextBefore before);

// Whether a cluster begins at `position` (0 < position < text.size()).
bool clusterBeginsAt(std::u16string_view text, std::size_t position);

// What the text tells about the text typed after it.
TextBefore textAfter(std::u16string_view text, TextBefore before);

}  // namespace talvorn
