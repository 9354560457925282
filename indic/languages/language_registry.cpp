// The 24 languages: number, script block, half letters and icon.
#include "indic_engine.h"

namespace talvorn {

namespace {

// Turns a constant table into the engine's registry, a map keyed by language name, and answers
// icon and name queries from that map. A rebuild settles each row's half-letter choice against
// OutputFullLetter, so a change to that setting reaches the records only through another rebuild.
// It ends by selecting the earlier language again by name.
enum HalfLetters { Never, UnlessFullLetters };

struct LanguageRow {
    const char16_t* name;
    int32_t languageNumber;
    // Tamil's 0x280 leads from U+0900 to U+0B80. The negative values are distinct markers, not
    // distances.
    int32_t blockOffset;
    HalfLetters halfLetters;
    int32_t iconId;
};

constexpr LanguageRow kLanguages[] = {
    {u"Assamese", 1, 0x80, Never, 1000},
    {u"Bengali", 2, 0x80, Never, 1001},
    {u"Bodo", 3, 0, Never, 1002},
    {u"Dogri", 4, 0, Never, 1003},
    {u"Gujarati", 5, 0x180, Never, 1004},
    {u"Hindi", 6, 0, Never, 1005},
    {u"Kannada", 7, 0x380, UnlessFullLetters, 1006},
    {u"Kashmiri", 8, 0, Never, 1007},
    {u"Konkani", 9, 0, Never, 1008},
    {u"Maithili", 10, 0, Never, 1009},
    {u"Malayalam", 11, 0x400, UnlessFullLetters, 1010},
    {u"Manipuri", 12, 0x80, Never, 1011},
    {u"Marathi", 13, 0, Never, 1012},
    {u"Marathi Modi", 14, -4, Never, 1013},
    {u"Meitei", 15, -1, Never, 1014},
    {u"Nepali", 16, 0, Never, 1015},
    {u"Odia", 17, 0x200, Never, 1016},
    {u"Punjabi", 18, 0x100, Never, 1017},
    {u"Sanskrit", 19, 0, UnlessFullLetters, 1018},
    {u"Santali", 20, -2, UnlessFullLetters, 1019},
    {u"Sindhi", 21, 0, Never, 1020},
    {u"Sora", 22, -3, UnlessFullLetters, 1021},
    {u"Tamil", 23, 0x280, UnlessFullLetters, 1022},
    {u"Telugu", 24, 0x300, UnlessFullLetters, 1023},
};

}  // namespace

void CIndicEngine::rebuildLanguageRegistry() {
    // The name is copied out first because clear() destroys the records; with no current language,
    // Hindi is chosen.
    Text previous = currentLanguage_ ? currentLanguage_->name : Text(u"Hindi");
    currentLanguage_ = nullptr;
    languageRegistry_.clear();
    for (const LanguageRow& row : kLanguages) {
        // With OutputFullLetter off, Tamil gets true and Hindi false; with it on, both get false.
        bool halfLetters = row.halfLetters == UnlessFullLetters && !OutputFullLetter;
        languageRegistry_.emplace(
            row.name, LanguageRecord{row.name, row.languageNumber, row.blockOffset, halfLetters, row.iconId});
    }
    switchLanguage(previous);
}

int32_t CIndicEngine::iconIdOf(TextView name) const {
    auto found = languageRegistry_.find(Text(name));
    // No row has icon 0, so 0 can only mean an unknown name.
    return found == languageRegistry_.end() ? 0 : found->second.iconId;
}

Text CIndicEngine::languageNames() const {
    Text names;
    for (const auto& [name, record] : languageRegistry_) {
        if (!names.empty()) names += u',';
        names += name;
    }
    return names;
}

}  // namespace talvorn
