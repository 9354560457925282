// The ten Devanagari languages typed through the real plug-in: each row is the
// keys typed into an empty text and the screen they must leave.
#include <gtest/gtest.h>

#include "plugin.h"
#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

using Case = ScreenCase;

// Adds nothing to ScreenTable but a suite name of its own, to which TEST_P and the
// INSTANTIATE_TEST_SUITE_P blocks below are tied. GoogleTest wants the case names within one block
// to be unique and free of signs such as *, so a row for the keys Dh* is called DhStar.
class DevanagariTyping : public ScreenTable {};

// GoogleTest runs this body once for each row of each block below, with the row as its parameter.
// A new spelling is therefore covered by adding a row to its language's block, not by writing
// another test.
TEST_P(DevanagariTyping, ShowsTheExpectedScreen) {
    expectTypedThroughPlugin();
}

// Turns the Hindi nasals from the anusvara into class nasals: gangA gives गङ्गा instead of गंगा.
// Rows of other languages use it too, to show that it changes nothing there.
const Settings kHindiPanchamakshar{.hindiRule = u"Panchamakshar"};
// An empty name is not the same as leaving the setting out: rows without settings get the anusvara
// in hindI, while this one leaves न्द as typed.
const Settings kHindiRuleEmpty{.hindiRule = u""};
// Rule names are compared with their case, so this spelling selects no rule and gangA stays गन्गा.
const Settings kHindiRuleLowerCase{.hindiRule = u"anusvar"};
// The Kashmiri rule is a separate setting; the Hindi block uses it once to check that गंगा is
// unaffected.
const Settings kKashmiriPanchamakshar{.kashmiriRule = u"Panchamakshar"};
// Switches the Kashmiri rewriting off, so gangA gives गन्गा.
const Settings kKashmiriRuleEmpty{.kashmiriRule = u""};
// Makes the 5 in a5ndI a Latin digit on the screen. Such a digit has to end the word just as ५
// does, or the n after it would turn into the anusvara.
const Settings kLatinDigits{.digitsLatin = true};
// Leaves out the virama that a language with half letters shows after a final consonant: Sanskrit
// gang then ends in ग and not in ग्.
const Settings kFullLetters{.fullLetters = true};

// Most rules here depend on whether a key falls inside a word. A space or a digit ends the word,
// so the n in "ka ndI" stays न्, but the joiner typed with ^ does not. The star rows check that a
// rewrite can be taken back: in ank* under Panchamakshar the k calls for the velar nasal, then *
// turns क into क़, which takes the anusvara, so the screen must end as अंक़. The same keys may
// mean different things by position: a_ alone is ऄ, but after k the a is the inherent vowel and
// the underscore stays plain.
INSTANTIATE_TEST_SUITE_P(
    Hindi, DevanagariTyping,
    ::testing::Values(
        // The rupee key types the letters inside a word; ₹ where a word starts.
        Case{"kuRsI", u"Hindi", "kuRsI", u"\u0915\u0941\u0930\u094D\u0938\u0940"},
        Case{"paRsoM", u"Hindi", "paRsoM", u"\u092A\u0930\u094D\u0938\u094B\u0902"},
        Case{"RupeeSign", u"Hindi", "Rs", u"\u20B9"},
        Case{"RupeeSignAfterSpace", u"Hindi", "kA Rs100", u"\u0915\u093E \u20B9\u0967\u0966\u0966"},
        // Anusvar: n or m before a consonant becomes the anusvara inside a word.
        Case{"hindI", u"Hindi", "hindI", u"\u0939\u093F\u0902\u0926\u0940"},
        Case{"ndIAtWordStart", u"Hindi", "ndI", u"\u0928\u094D\u0926\u0940"},
        Case{"ndIAfterSpace", u"Hindi", "ka ndI", u"\u0915 \u0928\u094D\u0926\u0940"},
        Case{"ndIAfterDigit", u"Hindi", "a5ndI", u"\u0905\u096B\u0928\u094D\u0926\u0940"},
        Case{"ndIAfterLatinDigit", u"Hindi", "a5ndI", u"\u0905\u0035\u0928\u094D\u0926\u0940",
             kLatinDigits},
        Case{"gangA", u"Hindi", "gangA", u"\u0917\u0902\u0917\u093E"},
        Case{"panch", u"Hindi", "panch", u"\u092A\u0902\u091A"},
        Case{"kampan", u"Hindi", "kampan", u"\u0915\u0902\u092A\u0928"},
        Case{"ghanTA", u"Hindi", "ghanTA", u"\u0918\u0902\u091F\u093E"},
        Case{"anq", u"Hindi", "anq", u"\u0905\u0902\u0958"},
        // Every key of a nukta consonant, not only q.
        Case{"anK", u"Hindi", "anK", u"\u0905\u0902\u0958"},
        Case{"anKh", u"Hindi", "anKh", u"\u0905\u0902\u0959"},
        Case{"amF", u"Hindi", "amF", u"\u0905\u0902\u095E"},
        Case{"anKPanchamakshar", u"Hindi", "anK", u"\u0905\u0902\u0958", kHindiPanchamakshar},
        Case{"amFPanchamakshar", u"Hindi", "amF", u"\u0905\u0902\u095E", kHindiPanchamakshar},
        // Panchamakshar: the nasal of the following consonant's class.
        Case{"gangAPanchamakshar", u"Hindi", "gangA", u"\u0917\u0919\u094D\u0917\u093E",
             kHindiPanchamakshar},
        Case{"hindIPanchamakshar", u"Hindi", "hindI", u"\u0939\u093F\u0928\u094D\u0926\u0940",
             kHindiPanchamakshar},
        Case{"panchPanchamakshar", u"Hindi", "panch", u"\u092A\u091E\u094D\u091A",
             kHindiPanchamakshar},
        Case{"anjanPanchamakshar", u"Hindi", "anjan", u"\u0905\u091E\u094D\u091C\u0928",
             kHindiPanchamakshar},
        Case{"kampanPanchamakshar", u"Hindi", "kampan", u"\u0915\u092E\u094D\u092A\u0928",
             kHindiPanchamakshar},
        Case{"ghanTAPanchamakshar", u"Hindi", "ghanTA", u"\u0918\u0923\u094D\u091F\u093E",
             kHindiPanchamakshar},
        Case{"vanshPanchamakshar", u"Hindi", "vansh", u"\u0935\u0902\u0936", kHindiPanchamakshar},
        Case{"anqPanchamakshar", u"Hindi", "anq", u"\u0905\u0902\u0958", kHindiPanchamakshar},
        Case{"ankStarPanchamakshar", u"Hindi", "ank*", u"\u0905\u0902\u0958", kHindiPanchamakshar},
        Case{"ankhStarPanchamakshar", u"Hindi", "ankh*", u"\u0905\u0902\u0959",
             kHindiPanchamakshar},
        Case{"amphStarPanchamakshar", u"Hindi", "amph*", u"\u0905\u0902\u095E",
             kHindiPanchamakshar},
        Case{"amfStarPanchamakshar", u"Hindi", "amf*", u"\u0905\u0902\u095E", kHindiPanchamakshar},
        Case{"ngAtWordStartPanchamakshar", u"Hindi", "ngA", u"\u0928\u094D\u0917\u093E",
             kHindiPanchamakshar},
        Case{"kashmiriRuleIgnored", u"Hindi", "gangA", u"\u0917\u0902\u0917\u093E",
             kKashmiriPanchamakshar},
        // Any other typing rule rewrites nothing.
        Case{"hindIRuleEmpty", u"Hindi", "hindI", u"\u0939\u093F\u0928\u094D\u0926\u0940",
             kHindiRuleEmpty},
        Case{"gangARuleLowerCase", u"Hindi", "gangA", u"\u0917\u0928\u094D\u0917\u093E",
             kHindiRuleLowerCase},
        // Abbreviation sign and the plain @.
        Case{"at", u"Hindi", "@", u"\u0970"}, Case{"atAt", u"Hindi", "@@", u"@"},
        Case{"atDash", u"Hindi", "@-", u"@"},
        // Short vowels; a_ after a consonant is a plain underscore.
        Case{"shortA", u"Hindi", "a_", u"\u0904"}, Case{"shortE", u"Hindi", "E_", u"\u090E"},
        Case{"shortO", u"Hindi", "O_", u"\u0912"}, Case{"kShortA", u"Hindi", "ka_", u"\u0915_"},
        Case{"kShortE", u"Hindi", "kE_", u"\u0915\u0946"},
        Case{"kShortO", u"Hindi", "kO_", u"\u0915\u094A"},
        // Nukta letters are consonants: they join the one before through a virama.
        Case{"kq", u"Hindi", "kq", u"\u0915\u094D\u0958"},
        Case{"DhStar", u"Hindi", "Dh*", u"\u095D"}, Case{"LStar", u"Hindi", "L*", u"\u0934"},
        Case{"RStar", u"Hindi", "R*", u"\u0931"}, Case{"nStar", u"Hindi", "n*", u"\u0929"},
        // The virama after a nukta letter of three keys, and after a typed nukta.
        Case{"khStarVirama", u"Hindi", "kh*-", u"\u0959\u094D"},
        Case{"kStarVirama", u"Hindi", "k*-", u"\u0958\u094D"},
        Case{"DhStarVirama", u"Hindi", "Dh*-", u"\u095D\u094D"},
        Case{"phStarViramaAfterConsonant", u"Hindi", "sph*-", u"\u0938\u094D\u095E\u094D"},
        Case{"nuktaVirama", u"Hindi", "b*-", u"\u092C\u093C\u094D"},
        Case{"plainAsterisk", u"Hindi", "*-", u"*"},
        // The joiners, inside a word (छ्‌वाँ) and as the joined form (क्‍ष).
        Case{"zwnj", u"Hindi", "chh-^vA", u"\u091B\u094D\u200C\u0935\u093E"},
        Case{"zwj", u"Hindi", "k-`Sha", u"\u0915\u094D\u200D\u0937"},
        Case{"zwnjKeepsTheWord", u"Hindi", "a^nd", u"\u0905\u200C\u0902\u0926"},
        Case{"plainCaret", u"Hindi", "^-", u"^"}, Case{"plainBackquote", u"Hindi", "``", u"`"},
        // Keys that belong to other Devanagari languages.
        Case{"noCandraA", u"Hindi", "A_", u"\u0906_"},
        Case{"plainApostrophe", u"Hindi", "'", u"'"}),
    screenCaseName);

// The nasal is settled by the whole consonant, not by its first key. In pAnch it becomes ञ before
// च, but one more h makes the consonant छ, and jAnchh must then show न् again; anj and jhanjhaT
// differ in the same way. A rule that matches nch or nj therefore needs its counterpart for the
// longer spelling. Unlike Hindi by default, n and m part ways here: ank gives ङ्क and amk gives
// अंक. The rows for and and amp guard the consonants before which nothing is rewritten.
INSTANTIATE_TEST_SUITE_P(
    Nepali, DevanagariTyping,
    ::testing::Values(
        // n takes the class nasal, m becomes the anusvara.
        Case{"ank", u"Nepali", "ank", u"\u0905\u0919\u094D\u0915"},
        Case{"amk", u"Nepali", "amk", u"\u0905\u0902\u0915"},
        Case{"anch", u"Nepali", "anch", u"\u0905\u091E\u094D\u091A"},
        Case{"amch", u"Nepali", "amch", u"\u0905\u0902\u091A"},
        // ञ before च and ज; n stays न before the aspirates छ and झ.
        Case{"pAnch", u"Nepali", "pAnch", u"\u092A\u093E\u091E\u094D\u091A"},
        Case{"anj", u"Nepali", "anj", u"\u0905\u091E\u094D\u091C"},
        Case{"jAnchh", u"Nepali", "jAnchh", u"\u091C\u093E\u0928\u094D\u091B"},
        Case{"khAnchhu", u"Nepali", "khAnchhu", u"\u0916\u093E\u0928\u094D\u091B\u0941"},
        Case{"hunchh", u"Nepali", "hunchh", u"\u0939\u0941\u0928\u094D\u091B"},
        Case{"jAnCh", u"Nepali", "jAnCh", u"\u091C\u093E\u0928\u094D\u091B"},
        Case{"jhanjhaT", u"Nepali", "jhanjhaT", u"\u091D\u0928\u094D\u091D\u091F"},
        Case{"jhanzaT", u"Nepali", "jhanzaT", u"\u091D\u0928\u094D\u091D\u091F"},
        Case{"ghanTA", u"Nepali", "ghanTA", u"\u0918\u0923\u094D\u091F\u093E"},
        Case{"amy", u"Nepali", "amy", u"\u0905\u0902\u092F"},
        Case{"andNotRewritten", u"Nepali", "and", u"\u0905\u0928\u094D\u0926"},
        Case{"ampNotRewritten", u"Nepali", "amp", u"\u0905\u092E\u094D\u092A"},
        Case{"mkAtWordStart", u"Nepali", "mk", u"\u092E\u094D\u0915"},
        Case{"hindiRuleIgnored", u"Nepali", "amk", u"\u0905\u0902\u0915", kHindiPanchamakshar},
        Case{"at", u"Nepali", "@", u"\u0970"}, Case{"atAt", u"Nepali", "@@", u"@"},
        Case{"shortE", u"Nepali", "E_", u"\u090E"}, Case{"q", u"Nepali", "q", u"\u0958"}),
    screenCaseName);

// Marathi shares the spellings of Hindi's default rule but not its setting: with Panchamakshar
// chosen for Hindi, hindI still gives हिंदी here, where the Hindi block expects हिन्दी. A_ is the
// other difference to keep, since it types ॲ here and leaves आ_ in Hindi. The nd row holds the
// word-start condition, without which the word would open with an anusvara. The row for anK shows
// that the anusvara also precedes a letter with a nukta.
INSTANTIATE_TEST_SUITE_P(
    Marathi, DevanagariTyping,
    ::testing::Values(Case{"candraA", u"Marathi", "A_", u"\u0972"},
                      Case{"kuRsI", u"Marathi", "kuRsI", u"\u0915\u0941\u0930\u094D\u0938\u0940"},
                      Case{"hindI", u"Marathi", "hindI", u"\u0939\u093F\u0902\u0926\u0940"},
                      Case{"hindiRuleIgnored", u"Marathi", "hindI",
                           u"\u0939\u093F\u0902\u0926\u0940", kHindiPanchamakshar},
                      Case{"kampan", u"Marathi", "kampan", u"\u0915\u0902\u092A\u0928"},
                      Case{"ndAtWordStart", u"Marathi", "nd", u"\u0928\u094D\u0926"},
                      Case{"at", u"Marathi", "@", u"\u0970"},
                      Case{"shortO", u"Marathi", "O_", u"\u0912"},
                      Case{"Kh", u"Marathi", "Kh", u"\u0959"},
                      Case{"anK", u"Marathi", "anK", u"\u0905\u0902\u0958"}),
    screenCaseName);

// The gangA row carries the Hindi Panchamakshar setting on purpose: गंगा must come out all the
// same, so a rule that reads the wrong language's setting fails here. The panch row separates
// Konkani from Nepali, which writes ञ् before the same च. As in Marathi, A_ is a single letter, ॲ.
INSTANTIATE_TEST_SUITE_P(Konkani, DevanagariTyping,
                         ::testing::Values(Case{"candraA", u"Konkani", "A_", u"\u0972"},
                                           Case{"gangA", u"Konkani", "gangA",
                                                u"\u0917\u0902\u0917\u093E", kHindiPanchamakshar},
                                           Case{"panch", u"Konkani", "panch",
                                                u"\u092A\u0902\u091A"},
                                           Case{"at", u"Konkani", "@", u"\u0970"},
                                           Case{"atDash", u"Konkani", "@-", u"@"},
                                           Case{"F", u"Konkani", "F", u"\u095E"}),
                         screenCaseName);

// The apostrophe key gives U+02BC, which Unicode classes as a letter, and a following - replaces
// it with the ASCII sign. The two look alike in many fonts, so the rows spell the first as an
// escape. A_ stays आ and an underscore although O_ is a short vowel, which shows that the candra
// letter and the short vowels are separate sets of keys and can't be switched on together for
// Dogri.
INSTANTIATE_TEST_SUITE_P(
    Dogri, DevanagariTyping,
    ::testing::Values(
        Case{"apostrophe", u"Dogri", "'", u"\u02BC"}, Case{"plainApostrophe", u"Dogri", "'-", u"'"},
        Case{"at", u"Dogri", "@", u"\u0970"},
        // The anusvara before a consonant, whatever the Hindi setting.
        Case{"hindI", u"Dogri", "hindI", u"\u0939\u093F\u0902\u0926\u0940"},
        Case{"gangA", u"Dogri", "gangA", u"\u0917\u0902\u0917\u093E", kHindiPanchamakshar},
        Case{"panj", u"Dogri", "panj", u"\u092A\u0902\u091C"},
        Case{"shortO", u"Dogri", "O_", u"\u0912"}, Case{"DhStar", u"Dogri", "Dh*", u"\u095D"},
        Case{"noCandraA", u"Dogri", "A_", u"\u0906_"}),
    screenCaseName);

// The anusvara rules cover only part of the consonants. Before ग, च and श the n becomes the
// anusvara, as in पंच, while न्द in hindI and म्प in kampan keep their nasal and virama. Giving
// Maithili the rules of Dogri, whose keys otherwise look much the same, would turn हिन्दी into
// हिंदी and break the hindI row.
INSTANTIATE_TEST_SUITE_P(
    Maithili, DevanagariTyping,
    ::testing::Values(Case{"apostrophe", u"Maithili", "'", u"\u02BC"},
                      Case{"plainApostrophe", u"Maithili", "'-", u"'"},
                      Case{"at", u"Maithili", "@", u"\u0970"},
                      Case{"gangA", u"Maithili", "gangA", u"\u0917\u0902\u0917\u093E"},
                      Case{"panch", u"Maithili", "panch", u"\u092A\u0902\u091A"},
                      Case{"vansh", u"Maithili", "vansh", u"\u0935\u0902\u0936"},
                      // No rules before dentals and labials.
                      Case{"hindI", u"Maithili", "hindI", u"\u0939\u093F\u0928\u094D\u0926\u0940"},
                      Case{"kampan", u"Maithili", "kampan", u"\u0915\u092E\u094D\u092A\u0928"},
                      Case{"noCandraA", u"Maithili", "A_", u"\u0906_"}),
    screenCaseName);

// The first ten rows go in pairs, because each vowel has two code points and the key before it
// decides: oe after k is the sign U+093A, and at the start the letter U+0973. An expected screen
// of "" for J means that the key leaves no text at all, not even a Latin J; in the same way L*
// leaves only the asterisk. Kashmiri's Panchamakshar is not a copy of Hindi's: anj gives न्ज here,
// where Hindi writes ञ्ज in anjan. The star rows again need the class nasal to give way to the
// anusvara once the nukta arrives.
INSTANTIATE_TEST_SUITE_P(
    Kashmiri, DevanagariTyping,
    ::testing::Values(
        // Vowel signs after a consonant, independent vowels elsewhere.
        Case{"koe", u"Kashmiri", "koe", u"\u0915\u093A"}, Case{"oe", u"Kashmiri", "oe", u"\u0973"},
        Case{"kOe", u"Kashmiri", "kOe", u"\u0915\u093B"}, Case{"Oe", u"Kashmiri", "Oe", u"\u0974"},
        Case{"kaU", u"Kashmiri", "kaU", u"\u0915\u094F"}, Case{"aU", u"Kashmiri", "aU", u"\u0975"},
        Case{"kue", u"Kashmiri", "kue", u"\u0915\u0956"}, Case{"ue", u"Kashmiri", "ue", u"\u0976"},
        Case{"kUe", u"Kashmiri", "kUe", u"\u0915\u0957"}, Case{"Ue", u"Kashmiri", "Ue", u"\u0977"},
        Case{"apostrophe", u"Kashmiri", "'", u"\u02BC"},
        Case{"plainApostrophe", u"Kashmiri", "'-", u"'"},
        Case{"noAbbreviationSign", u"Kashmiri", "@", u"@"},
        // Its own nukta keys: z for ज़, no J, no ढ़ or ऴ.
        Case{"z", u"Kashmiri", "z", u"\u095B"}, Case{"JIsNoKey", u"Kashmiri", "J", u""},
        Case{"noLlla", u"Kashmiri", "L*", u"*"}, Case{"shortE", u"Kashmiri", "E_", u"\u090E"},
        // Anusvar.
        Case{"hindI", u"Kashmiri", "hindI", u"\u0939\u093F\u0902\u0926\u0940"},
        Case{"gangA", u"Kashmiri", "gangA", u"\u0917\u0902\u0917\u093E", kHindiPanchamakshar},
        Case{"kampan", u"Kashmiri", "kampan", u"\u0915\u0902\u092A\u0928"},
        Case{"amvNotRewritten", u"Kashmiri", "amv", u"\u0905\u092E\u094D\u0935"},
        Case{"panch", u"Kashmiri", "panch", u"\u092A\u0902\u091A"},
        Case{"anK", u"Kashmiri", "anK", u"\u0905\u0902\u0958"},
        Case{"anq", u"Kashmiri", "anq", u"\u0905\u0902\u0958"},
        Case{"amF", u"Kashmiri", "amF", u"\u0905\u0902\u095E"},
        Case{"khStarVirama", u"Kashmiri", "kh*-", u"\u0959\u094D"},
        // Panchamakshar.
        Case{"gangAPanchamakshar", u"Kashmiri", "gangA", u"\u0917\u0919\u094D\u0917\u093E",
             kKashmiriPanchamakshar},
        Case{"hindIPanchamakshar", u"Kashmiri", "hindI", u"\u0939\u093F\u0928\u094D\u0926\u0940",
             kKashmiriPanchamakshar},
        Case{"kanTAPanchamakshar", u"Kashmiri", "kanTA", u"\u0915\u0923\u094D\u091F\u093E",
             kKashmiriPanchamakshar},
        Case{"anjPanchamakshar", u"Kashmiri", "anj", u"\u0905\u0928\u094D\u091C",
             kKashmiriPanchamakshar},
        Case{"anKPanchamakshar", u"Kashmiri", "anK", u"\u0905\u0902\u0958", kKashmiriPanchamakshar},
        Case{"anKhPanchamakshar", u"Kashmiri", "anKh", u"\u0905\u0902\u0959",
             kKashmiriPanchamakshar},
        Case{"ankStarPanchamakshar", u"Kashmiri", "ank*", u"\u0905\u0902\u0958",
             kKashmiriPanchamakshar},
        Case{"ankhStarPanchamakshar", u"Kashmiri", "ankh*", u"\u0905\u0902\u0959",
             kKashmiriPanchamakshar},
        Case{"ngAtWordStartPanchamakshar", u"Kashmiri", "ng", u"\u0928\u094D\u0917",
             kKashmiriPanchamakshar},
        // Any other typing rule rewrites nothing.
        Case{"gangARuleEmpty", u"Kashmiri", "gangA", u"\u0917\u0928\u094D\u0917\u093E",
             kKashmiriRuleEmpty}),
    screenCaseName);

// By default a consonant shows its virama until a vowel follows, so gang ends in ग् and the final
// a of vansha is what removes it. The two khStarVirama rows expect one virama under either
// setting: the - key must add it with full letters and must not double the one already shown
// without them. The second of two apostrophes replaces the udatta with U+1CDA rather than adding a
// mark, and the quote key reaches the same mark in one step. As the underscore is an accent here,
// a_ can't be the short vowel ऄ that it is in Hindi.
INSTANTIATE_TEST_SUITE_P(
    Sanskrit, DevanagariTyping,
    ::testing::Values(
        // Always the class nasal, whatever the Hindi setting; half letters by default.
        Case{"gangA", u"Sanskrit", "gangA", u"\u0917\u0919\u094D\u0917\u093E"},
        Case{"gang", u"Sanskrit", "gang", u"\u0917\u0919\u094D\u0917\u094D"},
        Case{"gangFullLetters", u"Sanskrit", "gang", u"\u0917\u0919\u094D\u0917", kFullLetters},
        Case{"gangARuleEmpty", u"Sanskrit", "gangA", u"\u0917\u0919\u094D\u0917\u093E",
             kHindiRuleEmpty},
        Case{"hindI", u"Sanskrit", "hindI", u"\u0939\u093F\u0928\u094D\u0926\u0940"},
        Case{"vansha", u"Sanskrit", "vansha", u"\u0935\u0902\u0936"},
        Case{"panchaFullLetters", u"Sanskrit", "pancha", u"\u092A\u091E\u094D\u091A", kFullLetters},
        // Accents.
        Case{"udatta", u"Sanskrit", "'", u"\u0951"},
        Case{"kaUdatta", u"Sanskrit", "ka'", u"\u0915\u0951"},
        // The accents keep the word going: the nasal after them is inside it.
        Case{"angirAH", u"Sanskrit", "a'ngirAH",
             u"\u0905\u0951\u0919\u094D\u0917\u093F\u0930\u093E\u0903"},
        Case{"khStarVirama", u"Sanskrit", "kh*-", u"\u0959\u094D"},
        Case{"khStarViramaFullLetters", u"Sanskrit", "kh*-", u"\u0959\u094D", kFullLetters},
        Case{"doubleSvarita", u"Sanskrit", "''", u"\U00001CDA"},
        Case{"doubleSvaritaByQuote", u"Sanskrit", "\"", u"\U00001CDA"},
        Case{"plainQuote", u"Sanskrit", "\"-", u"\""},
        Case{"anudatta", u"Sanskrit", "_", u"\u0952"},
        Case{"plainUnderscore", u"Sanskrit", "_-", u"_"},
        // No short-vowel keys: the underscore is the anudatta.
        Case{"aUnderscore", u"Sanskrit", "a_", u"\u0905\u0952"},
        Case{"qa", u"Sanskrit", "qa", u"\u0958"},
        Case{"noAbbreviationSign", u"Sanskrit", "@", u"@"}),
    screenCaseName);

// What the underscore does depends on the key before it: after g, j, D or b it changes the
// consonant, and after a it makes the short vowel. The code points are not an unbroken run, since
// D_ is U+097E and U+097D is left out. In kb_ the b has already joined the k, and the underscore
// must exchange only the second letter and keep the virama, giving क्ॿ. The apostrophe stays the
// ASCII sign, unlike in Dogri and Maithili.
INSTANTIATE_TEST_SUITE_P(Sindhi, DevanagariTyping,
                         ::testing::Values(Case{"gga", u"Sindhi", "g_", u"\u097B"},
                                           Case{"jja", u"Sindhi", "j_", u"\u097C"},
                                           Case{"ddda", u"Sindhi", "D_", u"\u097E"},
                                           Case{"bba", u"Sindhi", "b_", u"\u097F"},
                                           Case{"kbba", u"Sindhi", "kb_", u"\u0915\u094D\u097F"},
                                           Case{"at", u"Sindhi", "@", u"\u0970"},
                                           Case{"shortA", u"Sindhi", "a_", u"\u0904"},
                                           Case{"G", u"Sindhi", "G", u"\u095A"},
                                           Case{"hindI", u"Sindhi", "hindI",
                                                u"\u0939\u093F\u0902\u0926\u0940"},
                                           Case{"panj", u"Sindhi", "panj", u"\u092A\u0902\u091C"},
                                           Case{"plainApostrophe", u"Sindhi", "'", u"'"}),
                         screenCaseName);

INSTANTIATE_TEST_SUITE_P(
    Bodo, DevanagariTyping,
    ::testing::Values(
        Case{"apostrophe", u"Bodo", "'", u"\u02BC"}, Case{"plainApostrophe", u"Bodo", "'-", u"'"},
        // Inside a word n g and a vowel keep the anusvara before ग.
        Case{"kanga", u"Bodo", "kanga", u"\u0916\u093E\u0902\u0917\u093E"},
        Case{"kangi", u"Bodo", "kangi", u"\u0916\u093E\u0902\u0917\u093F"},
        Case{"kangw", u"Bodo", "kangw", u"\u0916\u093E\u0902\u0917\u094B"},
        // o is the inherent vowel.
        Case{"kango", u"Bodo", "kango", u"\u0916\u093E\u0902\u0917"},
        Case{"ngaAtWordStart", u"Bodo", "nga", u"\u0902\u0906"},
        // य takes the vowel signs of the vowel keys after it.
        Case{"faiyw", u"Bodo", "faiyw", u"\u092B\u0948\u092F\u094B"},
        Case{"ye", u"Bodo", "ye", u"\u092F\u0947"}, Case{"yu", u"Bodo", "yu", u"\u092F\u0941"},
        Case{"yi", u"Bodo", "yi", u"\u092F\u093F"}, Case{"ya", u"Bodo", "ya", u"\u092F\u093E"},
        Case{"ywi", u"Bodo", "ywi", u"\u092F\u0948"}, Case{"you", u"Bodo", "you", u"\u092F\u094C"},
        Case{"yo", u"Bodo", "yo", u"\u092F"}, Case{"Ie", u"Bodo", "Ie", u"\u092F\u0947"},
        // None of the shared block.
        Case{"noNuktaKey", u"Bodo", "q", u""}, Case{"noAbbreviationSign", u"Bodo", "@", u"@"}),
    screenCaseName);

}  // namespace
}  // namespace talvorn::testing
