/*
 * Holds the hand-written data on the languages: script, font, example words with their meanings
 * and, for some, notes on typing. samplesFor looks a language up by its exact name, while
 * conjunctCandidates returns one list that depends on no language. Examples and the braces in
 * notes hold keys, not finished script, so their case and punctuation count. The data is constant,
 * and the views point at literals that last as long as the program.
 */
#include "language_samples.h"

namespace talvorn::assets {

namespace {

constexpr std::string_view kDevanagari = "Noto Sans Devanagari";
constexpr std::string_view kBengali = "Noto Sans Bengali";

// Notes name keys in braces; the help shows what those keys type.
constexpr std::string_view kOiAuNote =
    "After a consonant <kbd>oi</kbd> and <kbd>ou</kbd> (or <kbd>au</kbd>) are the vowel signs "
    "{koi} and {kou}. For a consonant followed by the vowel letters, end its inherent vowel with "
    "<kbd>-</kbd>: <kbd>mo-i</kbd> types {mo-i}, while <kbd>moi</kbd> types {moi}.";
// The braces hold k plus the vowel keys because a vowel sign needs a consonant to show it: {kai},
// not {ai}. Odia has its own text since its keys here are ai and au, where the note above speaks
// of oi and ou.
constexpr std::string_view kOdiaAiAuNote =
    "After a consonant <kbd>ai</kbd> and <kbd>au</kbd> are the vowel signs {kai} and {kau}. For a "
    "consonant followed by the vowel letters, end its inherent vowel with <kbd>-</kbd>: "
    "<kbd>na-i</kbd> types {na-i}, while <kbd>nai</kbd> types {nai}.";
// The braces repeat the keys shown just before them; a change to one without the other would set a
// result beside keys that do not type it.
constexpr std::string_view kGurmukhiClusterNote =
    "Two consonants typed one after another stand side by side, as Gurmukhi writes them: "
    "<kbd>namaste</kbd> types {namaste} and <kbd>skUl</kbd> {skUl}. Only <kbd>r</kbd>, "
    "<kbd>h</kbd>, <kbd>v</kbd> and <kbd>y</kbd> join the consonant before them as subjoined "
    "letters: <kbd>prem</kbd> types {prem}. Type <kbd>-</kbd> between two consonants to show "
    "the virama: <kbd>s-t</kbd> types {s-t}.";
// {lAbam} shows the rule with Ab, which is a sign at the start of a word but here falls inside
// one.
constexpr std::string_view kTamilSignNote =
    "The day, month, year, debit, credit, as above, rupee and number signs (<kbd>Dy</kbd>, "
    "<kbd>Mo</kbd>, <kbd>Yr</kbd>, <kbd>Db</kbd>, <kbd>Cr</kbd>, <kbd>Ab</kbd>, <kbd>Rs-</kbd>, "
    "<kbd>No</kbd>) stand where a word starts; inside a word their keys type the letters they "
    "spell: <kbd>lAbam</kbd> types {lAbam}. <kbd>No-</kbd> types the letters {No-} anywhere.";
// The examples differ by what follows the consonant: {avan} ends in the chillu, {avane} turns it
// back with a vowel, and {avan-} keeps the virama. The hyphen and the backtick inside braces are
// keys too.
constexpr std::string_view kChilluNote =
    "At the end of a syllable <kbd>n</kbd>, <kbd>N</kbd>, <kbd>r</kbd>, <kbd>l</kbd> and "
    "<kbd>L</kbd> become the chillu letters by themselves (<kbd>avan</kbd> types {avan}, "
    "<kbd>avar</kbd> {avar}), and <kbd>m</kbd> becomes the anusvara (<kbd>maram</kbd> types "
    "{maram}); the vowel or joining consonant that follows turns them back (<kbd>avane</kbd> "
    "types {avane}). Type <kbd>-</kbd> after them to keep the consonant with its virama: "
    "<kbd>avan-</kbd> types {avan-}. The older spelling of a chillu, the consonant with virama "
    "and a zero width joiner, is <kbd>-`</kbd> after the consonant: <kbd>avar-`</kbd> types "
    "{avar-`}.";

// Shared by Kannada and Telugu, so it names no script and its examples must hold for both.
constexpr std::string_view kFinalMNote =
    "Inside a word <kbd>m</kbd> at the end of a syllable types the anusvara (<kbd>TIm</kbd> "
    "types {TIm}); a vowel or a consonant after it turns it back into the consonant "
    "(<kbd>TImA</kbd> types {TImA}). For a final consonant with its virama type <kbd>-</kbd> "
    "after it: <kbd>TIm-</kbd> types {TIm-}, <kbd>sisTam-</kbd> {sisTam-}.";
constexpr std::string_view kTeluguCandrabinduNote =
    "The candrabindu is <kbd>M-</kbd>, with the capital M: <kbd>TIM-</kbd> types {TIM-}.";

constexpr std::string_view kOdiaYaNote =
    "After a consonant <kbd>y</kbd> types the ya-phala: <kbd>kya</kbd> types {kya} and "
    "<kbd>kampyuTar</kbd> {kampyuTar}. At the start of a word and after a vowel it types {y}, and "
    "<kbd>Y</kbd> types {Y} everywhere; <kbd>kAryya</kbd> types {kAryya}.";

constexpr std::string_view kBodoYaNote =
    "<kbd>y</kbd> (or <kbd>I</kbd>) types the letter {y}, and the vowel keys after it its vowel "
    "signs: <kbd>ye</kbd> types {ye}, <kbd>yu</kbd> {yu}, <kbd>faiyw</kbd> {faiyw}.";

// Three languages have a note on aU, and the texts are not interchangeable: for Malayalam aU gives
// the form current text writes, while for Tamil and Odia the vowel sign stays on au.
constexpr std::string_view kMalayalamAuNote =
    "After a consonant <kbd>au</kbd> (or <kbd>ou</kbd>) types the older two-part au sign "
    "({kau}, as in <kbd>pauran</kbd> {pauran}); <kbd>aU</kbd> types the au length mark alone, "
    "the sign current text writes ({kaU}, as in <kbd>paUran</kbd> {paUran}).";
constexpr std::string_view kTamilAuNote =
    "<kbd>aU</kbd> after a consonant types the au length mark alone ({kaU}), the right-hand "
    "part of the au sign, for texts that write it on its own; the vowel sign au is "
    "<kbd>au</kbd> ({kau}).";
// The underscore in {kaI_} belongs to the key, as aI_ types the ai length mark.
constexpr std::string_view kOdiaAuNote =
    "<kbd>aU</kbd> after a consonant types the au length mark alone ({kaU}), the part of the au "
    "sign after its e, for texts that write it on its own (and <kbd>aI_</kbd> the ai length "
    "mark, {kaI_}); the vowel sign au is <kbd>au</kbd> ({kau}).";

// The two Gurmukhi vowel letters stand here as characters, not as keys in braces, so the source
// has to be read as UTF-8 for them to reach the UTF-8 pages intact.
constexpr std::string_view kGurmukhiNasalNote =
    "Inside a word <kbd>n</kbd> or <kbd>m</kbd> before a consonant is the bindi after a long "
    "vowel and after the vowel letters ਉ and ਊ (<kbd>gAndhI</kbd> types {gAndhI}, "
    "<kbd>AundA</kbd> {AundA}), and the tippi after a short vowel sign (<kbd>panjAbI</kbd> "
    "types {panjAbI}, <kbd>kund</kbd> {kund}); the bindi keys <kbd>.n</kbd> and <kbd>.m</kbd> "
    "follow the same rule (<kbd>kiu.n</kbd> types {kiu.n}).";

// The key spellings are each language's own: water is pani for Bengali, pAnI for Nepali and pANI
// for Marathi, so a word should not be copied between entries unchecked. An entry that ends after
// its examples has no notes. Marathi Modi has an entry of its own, as its script and font differ
// from Marathi's.
const std::vector<LanguageSamples> kSamples = {
    {u"Assamese",
     "Bengali",
     kBengali,
     "o",
     {{"oxom", "Assam"}, {"pani", "water"}, {"ghor", "house"}, {"ami", "we"}},
     {kOiAuNote}},
    {u"Bengali",
     "Bengali",
     kBengali,
     "ba",
     {{"bangla", "Bengali"}, {"pani", "water"}, {"kolokata", "Kolkata"}, {"ami", "I"}},
     {kOiAuNote}},
    {u"Bodo", "Devanagari", kDevanagari, "bw", {{"bwrw", "Boro"}, {"dwi", "water"}}, {kBodoYaNote}},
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
     {{"kannaDa", "Kannada"}, {"namaskAra", "hello"}, {"nIru", "water"}},
     {kFinalMNote}},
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
     {{"malayALaM", "Malayalam"}, {"namaskAraM", "hello"}, {"veLLaM", "water"}},
     {kChilluNote, kMalayalamAuNote}},
    {u"Manipuri",
     "Bengali",
     kBengali,
     "mo",
     {{"moNipurI", "Manipuri"}, {"lairik", "book"}},
     {kOiAuNote}},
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
    {u"Odia",
     "Odia",
     "Noto Sans Oriya",
     "o",
     {{"oD*iA", "Odia"}, {"pANi", "water"}},
     {kOdiaAiAuNote, kOdiaYaNote, kOdiaAuNote}},
    {u"Punjabi",
     "Gurmukhi",
     "Noto Sans Gurmukhi",
     "pa",
     {{"panjAbI", "Punjabi"}, {"pANI", "water"}, {"ghar", "house"}},
     {kGurmukhiClusterNote, kGurmukhiNasalNote}},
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
     {{"thamizh", "Tamil"}, {"vaNakkam", "hello"}, {"thaNNIr", "water"}},
     {kTamilSignNote, kTamilAuNote}},
    {u"Telugu",
     "Telugu",
     "Noto Sans Telugu",
     "te",
     {{"telugu", "Telugu"}, {"namaskAraM", "hello"}, {"nILLu", "water"}},
     {kFinalMNote, kTeluguCandrabinduNote}},
};

}  // namespace

const LanguageSamples* samplesFor(TextView language) {
    // The match is exact, so case counts and "Marathi" does not find "Marathi Modi". An unknown
    // name gives a null pointer, which the caller must test for. The pointer leads into kSamples,
    // which is filled during start-up and then stays unchanged, so lookups belong after that.
    for (const LanguageSamples& samples : kSamples)
        if (samples.language == language) return &samples;
    return nullptr;
}

const std::vector<std::string_view>& conjunctCandidates() {
    // Key sequences without a final vowel. No argument says which script is meant, so a pair that
    // does not join somewhere is still in the list. It is built on the first call, and later calls
    // return the same vector.
    static const std::vector<std::string_view> candidates = {
        "kr", "pr", "tr", "dr", "shr", "st", "sth", "sn", "sm", "sv", "nt", "nd", "mp",
        "mb", "ky", "ty", "dy", "dv",  "tv", "kt",  "kl", "pl", "gr", "br", "hm", "kv"};
    return candidates;
}

}  // namespace talvorn::assets
