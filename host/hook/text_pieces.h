// Where the piece of text that one Backspace deletes begins, for each deletion granularity.
#pragma once

#include <cstddef>
#include <string_view>

#include "deletion_granularity.h"

namespace talvorn {

// The start of the piece that ends at `end` (0 < end <= text.size()). The text before
// text[0] is unknown, so a piece never reaches past the start.
std::size_t pieceStart(std::u16string_view text, std::size_t end, DeletionGranularity granularity);

}  // namespace talvorn
