#include "language_samples.h"

namespace talvorn::assets {

namespace {

constexpr std::string_view kDevanagari = "Noto Sans Devanagari";
constexpr std::string_view kBengali = "Noto Sans Bengali";

const std::vector<LanguageSamples> kSamples = {
    {u"Assamese",
     "Bengali",
     kBengali,
     "o",
     {{"oxom", "Assam"}, {"pani", "water"}, {"ghor", "house"}, {"ami", "we"}}},
    {u"Bengali",
     "Bengali",
     kBengali,
     "ba",
     {{"bangla", "Bengali"}, {"pani", "water"}, {"kolokata", "Kolkata"}, {"ami", "I"}}},
    {u"Bodo", "Devanagari", kDevanagari, "bw", {{"bwrw", "Boro"}, {"dwi", "water"}}},
    {u"Dogri",
     "Devanagari",
     kDevanagari,
     "Do",
     {{"DogarI", "Dogri"}, {"pAnI", "water"}, {"ghar", "house"}}},
    {u"Gujarati",
     "Gujarati",
     "Noto Sans Gujarati",
     "gu",
     {{"gujarAtI", "Gujarati"}, {"pANI", "water"}, {"namaste", "hello"}}},
    {u"Hindi",
     "Devanagari",
     kDevanagari,
     "hi",
     {{"hindI", "Hindi"}, {"namaste", "hello"}, {"bhArat", "India"}, {"vidyAlay", "school"}}},
    {u"Kannada",
     "Kannada",
     "Noto Sans Kannada",
     "ka",
     {{"kannaDa", "Kannada"}, {"namaskAra", "hello"}, {"nIru", "water"}}},
    {u"Kashmiri", "Devanagari", kDevanagari, "kA", {{"kAshur", "Kashmiri"}, {"gar", "house"}}},
    {u"Konkani",
     "Devanagari",
     kDevanagari,
     "ko",
     {{"koMkaNI", "Konkani"}, {"udak", "water"}, {"ghar", "house"}}},
    {u"Maithili",
     "Devanagari",
     kDevanagari,
     "mai",
     {{"maithilI", "Maithili"}, {"pAnI", "water"}, {"ghar", "house"}}},
    {u"Malayalam",
     "Malayalam",
     "Noto Sans Malayalam",
     "ma",
     {{"malayALaM", "Malayalam"}, {"namaskAraM", "hello"}, {"veLLaM", "water"}}},
    {u"Manipuri", "Bengali", kBengali, "mo", {{"moNipurI", "Manipuri"}, {"lairik", "book"}}},
    {u"Marathi",
     "Devanagari",
     kDevanagari,
     "ma",
     {{"marAThI", "Marathi"}, {"pANI", "water"}, {"mahArAShTra", "Maharashtra"}}},
    {u"Marathi Modi",
     "Modi",
     "Noto Sans Modi",
     "ma",
     {{"marAThI", "Marathi"}, {"pANI", "water"}, {"ghar", "house"}}},
    {u"Meitei",
     "Meetei Mayek",
     "Noto Sans Meetei Mayek",
     "m",
     {{"meitei", "Meitei"}, {"mayek", "script"}, {"lAirik", "book"}}},
    {u"Nepali",
     "Devanagari",
     kDevanagari,
     "ne",
     {{"nepAlI", "Nepali"}, {"pAnI", "water"}, {"namaste", "hello"}}},
    {u"Odia", "Odia", "Noto Sans Oriya", "o", {{"oD*iA", "Odia"}, {"pANi", "water"}}},
    {u"Punjabi",
     "Gurmukhi",
     "Noto Sans Gurmukhi",
     "pa",
     {{"panjAbI", "Punjabi"}, {"pANI", "water"}, {"ghar", "house"}}},
    {u"Sanskrit",
     "Devanagari",
     kDevanagari,
     "sa",
     {{"saMskRitam", "Sanskrit"}, {"namaH", "salutation"}, {"jalam", "water"}}},
    {u"Santali",
     "Ol Chiki",
     "Noto Sans Ol Chiki",
     "o",
     {{"olchiki", "Ol Chiki"}, {"santali", "Santali"}}},
    {u"Sindhi",
     "Devanagari",
     kDevanagari,
     "si",
     {{"siMdhI", "Sindhi"}, {"pANI", "water"}, {"ghar", "house"}}},
    {u"Sora",
     "Sora Sompeng",
     "Noto Sans Sora Sompeng",
     "s",
     {{"sora", "Sora"}, {"sompeng", "Sompeng"}}},
    {u"Tamil",
     "Tamil",
     "Noto Sans Tamil",
     "tha",
     {{"thamizh", "Tamil"}, {"vaNakkam", "hello"}, {"thaNNIr", "water"}}},
    {u"Telugu",
     "Telugu",
     "Noto Sans Telugu",
     "te",
     {{"telugu", "Telugu"}, {"namaskAraM", "hello"}, {"nILLu", "water"}}},
};

}  // namespace

const LanguageSamples* samplesFor(TextView language) {
    for (const LanguageSamples& samples : kSamples)
        if (samples.language == language) return &samples;
    return nullptr;
}

const std::vector<std::string_view>& conjunctCandidates() {
    static const std::vector<std::string_view> candidates = {
        "kr", "pr", "tr", "dr", "shr", "st", "sth", "sn", "sm", "sv", "nt", "nd", "mp",
        "mb", "ky", "ty", "dy", "dv",  "tv", "kt",  "kl", "pl", "gr", "br", "hm", "kv"};
    return candidates;
}

}  // namespace talvorn::assets
