/*
 * Finds a language's code by scanning a fixed table, and builds its slug from the name alone, so a
 * language without a row still gets a slug.
 */
#include "language_codes.h"

#include "utf.h"

namespace talvorn::desktop {

namespace {

struct LanguageCode {
    std::u16string_view language;
    const char* code;
};

// clang-format off
constexpr LanguageCode kCodes[] = {
    {u"Assamese",     "as"},
    {u"Bengali",      "bn"},
    {u"Bodo",         "brx"},
    {u"Dogri",        "doi"},
    {u"Gujarati",     "gu"},
    {u"Hindi",        "hi"},
    {u"Kannada",      "kn"},
    {u"Kashmiri",     "ks"},
    {u"Konkani",      "kok"},
    {u"Maithili",     "mai"},
    {u"Malayalam",    "ml"},
    {u"Manipuri",     "mni"},
    {u"Marathi",      "mr"},
    {u"Marathi Modi", "mr"},
    {u"Meitei",       "mni"},
    {u"Nepali",       "ne"},
    {u"Odia",         "or"},
    {u"Punjabi",      "pa"},
    {u"Sanskrit",     "sa"},
    {u"Santali",      "sat"},
    {u"Sindhi",       "sd"},
    {u"Sora",         "srb"},
    {u"Tamil",        "ta"},
    {u"Telugu",       "te"},
};
// clang-format on

}  // namespace

// The match is exact, case and spaces included: "Marathi Modi" has its own row, and "hindi" finds
// none. The result points to a string literal, so callers need not free or copy it.
const char* languageCode(std::u16string_view language) {
    for (const LanguageCode& row : kCodes)
        if (row.language == language) return row.code;
    return nullptr;
}

std::string languageSlug(std::u16string_view language) {
    std::string name;
    for (char16_t unit : language) {
        if (unit == u' ')
            name += '-';
        else if (unit >= u'A' && unit <= u'Z')
            name += char(unit - u'A' + 'a');
        else
            name += toUtf8(std::u16string(1, unit));
    }
    return name;
}

}  // namespace talvorn::desktop
