#include "deletion_granularity.h"

#include "process_name.h"

namespace talvorn {

namespace {

struct GranularityEntry {
    std::u16string_view processName;
    DeletionGranularity granularity;
};

// Applications whose Backspace differs from the platform's own text boxes. Add a row for
// each one found. The cell editor is taken to delete Unicode's extended grapheme clusters
// (text_pieces.h); the word processor one code point.
// clang-format off
constexpr GranularityEntry kGranularityTable[] = {
    {u"EXCEL.EXE",   DeletionGranularity::Cluster},
    {u"WINWORD.EXE", DeletionGranularity::Character},
};
// clang-format on

}  // namespace

DeletionGranularity deletionGranularityFor(std::u16string_view processName,
                                           DeletionGranularity platformDefault) {
    for (const GranularityEntry& entry : kGranularityTable) {
        if (sameProcessName(entry.processName, processName)) return entry.granularity;
    }
    return platformDefault;
}

}  // namespace talvorn
