// How much of the text one Backspace deletes in an application, by its process name.
#pragma once

#include <string_view>

namespace talvorn {

enum class DeletionGranularity {
    Unit,       // one UTF-16 unit (Wine's text boxes)
    Character,  // one code point, both halves of a surrogate pair (Windows' own controls)
    Cluster,    // an extended grapheme cluster: a letter with its signs, and a conjunct where the
                // script's virama links consonants (Excel's cell editor)
};

// The application's entry in the table, else the platform's default.
DeletionGranularity deletionGranularityFor(std::u16string_view processName,
                                           DeletionGranularity platformDefault);

}  // namespace talvorn
