// Gujarati and Odia typed through the real plug-in.
#include <gtest/gtest.h>

#include <string>

#include "plugin.h"
#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

using Case = ScreenCase;

// Types key sequences in Gujarati and Odia through the plug-in and compares the screen with the
// exact characters expected. Each table row carries a label, a language, the keys and the
// resulting text, and the inherited ScreenTable code runs it. The class adds nothing of its own;
// it gives both tables one test body to share. Many rows come in pairs that differ only in
// context, such as the same keys at the start of a word and inside it, so a change to one rule can
// show up in its neighbour.
class GujaratiOdiaScreen : public ScreenTable {};

// Runs once for each row of both tables, so a new case needs only a new row.
TEST_P(GujaratiOdiaScreen, TypesTheExpectedScreen) {
    expectTypedThroughPlugin();
}

// Rs alone is the rupee sign U+20B9, Rs- the Gujarati sign U+0AF1, and inside kuRsI the same keys
// give ra, virama and sa. The space in "ka nk" starts a new word, so its n stays a consonant.
// Googletest needs the names from screenCaseName to be unique within a table.
INSTANTIATE_TEST_SUITE_P(
    Gujarati, GujaratiOdiaScreen,
    ::testing::Values(Case{"GujaratiRupeeSign", u"Gujarati", "Rs-", u"\u0AF1"},
                      Case{"RupeeSignOfBaseTables", u"Gujarati", "Rs", u"\u20B9"},
                      Case{"kuRsI", u"Gujarati", "kuRsI", u"\u0A95\u0AC1\u0AB0\u0ACD\u0AB8\u0AC0"},
                      // Inside a word a nasal before a consonant is the anusvara.
                      Case{"ank", u"Gujarati", "ank", u"\u0A85\u0A82\u0A95"},
                      Case{"ganga", u"Gujarati", "gangA", u"\u0A97\u0A82\u0A97\u0ABE"},
                      Case{"pampa", u"Gujarati", "pampa", u"\u0AAA\u0A82\u0AAA"},
                      Case{"hins", u"Gujarati", "hinsA", u"\u0AB9\u0ABF\u0A82\u0AB8\u0ABE"},
                      Case{"nch", u"Gujarati", "panch", u"\u0AAA\u0A82\u0A9A"},
                      Case{"nC", u"Gujarati", "panC", u"\u0AAA\u0A82\u0A9A"},
                      // Before a consonant that n or m does not name, the nasal stays.
                      Case{"nm", u"Gujarati", "anm", u"\u0A85\u0AA8\u0ACD\u0AAE"},
                      Case{"nkAtWordStart", u"Gujarati", "nk", u"\u0AA8\u0ACD\u0A95"},
                      Case{"nkAfterSpace", u"Gujarati", "ka nk", u"\u0A95 \u0AA8\u0ACD\u0A95"}),
    screenCaseName);

// In shayyA the first y follows a vowel and gives U+0B2F, while the second follows a consonant and
// gives U+0B5F. The star in ky* takes the letter back to U+0B2F with a nukta. D* and Dh* give one
// code point each, but k* gives the letter and a separate nukta U+0B3C. NY is a single letter, not
// N joined to Y. Unlike Gujarati, ank gives the nasal letter U+0B19 with a virama, not an
// anusvara.
INSTANTIATE_TEST_SUITE_P(
    Odia, GujaratiOdiaScreen,
    ::testing::Values(
        Case{"AiLengthMark", u"Odia", "kaI_", u"\u0B15\u0B56"},
        Case{"kuRsI", u"Odia", "kuRsI", u"\u0B15\u0B41\u0B30\u0B4D\u0B38\u0B40"},
        Case{"RupeeSign", u"Odia", "Rs", u"\u20B9"},
        // a I after a consonant is the inherent vowel and the vowel ଈ.
        Case{"naI", u"Odia", "naI", u"\u0B28\u0B08"},
        Case{"AuLengthMark", u"Odia", "kaU", u"\u0B15\u0B57"},
        Case{"AiSignOfBaseTables", u"Odia", "kai", u"\u0B15\u0B48"},
        Case{"Yya", u"Odia", "Y", u"\u0B5F"}, Case{"YaOfBaseTables", u"Odia", "y", u"\u0B2F"},
        Case{"Isshar", u"Odia", "@", u"\u0B70"}, Case{"DoubledAt", u"Odia", "@@", u"@"},
        Case{"DashedAt", u"Odia", "@-", u"@"}, Case{"Rra", u"Odia", "D*", u"\u0B5C"},
        Case{"Rha", u"Odia", "Dh*", u"\u0B5D"},
        Case{"NuktaAfterOtherConsonant", u"Odia", "k*", u"\u0B15\u0B3C"},
        Case{"Wa", u"Odia", "w", u"\u0B71"}, Case{"Va", u"Odia", "v", u"\u0B35"},
        Case{"WaAfterConsonant", u"Odia", "kw", u"\u0B15\u0B4D\u0B71"},
        Case{"RhaVirama", u"Odia", "Dh*-", u"\u0B5D\u0B4D"},
        // Inside a word n before a velar, palatal or retroflex is its class nasal.
        Case{"ank", u"Odia", "ank", u"\u0B05\u0B19\u0B4D\u0B15"},
        Case{"pAnch", u"Odia", "pAnch", u"\u0B2A\u0B3E\u0B1E\u0B4D\u0B1A"},
        Case{"anj", u"Odia", "anja", u"\u0B05\u0B1E\u0B4D\u0B1C"},
        Case{"ghanTA", u"Odia", "ghanTA", u"\u0B18\u0B23\u0B4D\u0B1F\u0B3E"},
        Case{"antStays", u"Odia", "anta", u"\u0B05\u0B28\u0B4D\u0B24"},
        Case{"nkAtWordStart", u"Odia", "nka", u"\u0B28\u0B4D\u0B15"},
        // After a consonant y is the ya-phala; elsewhere it stays ଯ.
        Case{"kampyuTar", u"Odia", "kampyuTar",
             u"\u0B15\u0B2E\u0B4D\u0B2A\u0B4D\u0B5F\u0B41\u0B1F\u0B30"},
        Case{"kampYuTar", u"Odia", "kampYuTar",
             u"\u0B15\u0B2E\u0B4D\u0B2A\u0B4D\u0B5F\u0B41\u0B1F\u0B30"},
        Case{"vAkya", u"Odia", "vAkya", u"\u0B35\u0B3E\u0B15\u0B4D\u0B5F"},
        Case{"puNya", u"Odia", "puNya", u"\u0B2A\u0B41\u0B23\u0B4D\u0B5F"},
        Case{"NY", u"Odia", "NY", u"\u0B1E"}, Case{"yaAfterVowel", u"Odia", "aya", u"\u0B05\u0B2F"},
        Case{"shayyA", u"Odia", "shayyA", u"\u0B36\u0B2F\u0B4D\u0B5F\u0B3E"},
        Case{"kAryya", u"Odia", "kAryya", u"\u0B15\u0B3E\u0B30\u0B4D\u0B2F\u0B4D\u0B5F"},
        Case{"kAryYa", u"Odia", "kAryYa", u"\u0B15\u0B3E\u0B30\u0B4D\u0B2F\u0B4D\u0B5F"},
        Case{"yNukta", u"Odia", "ky*", u"\u0B15\u0B4D\u0B2F\u0B3C"},
        Case{"Gya", u"Odia", "aGya", u"\u0B05\u0B1C\u0B4D\u0B1E"}),
    screenCaseName);

}  // namespace
}  // namespace talvorn::testing
