// Once warm, typing allocates nothing: counted with a global operator new
// that tallies while keys are typed. Marathi Modi's letters are surrogate
// pairs, so its conjuncts make the longest edits.
#include <gtest/gtest.h>

#include <string>

#include "allocation_count.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

// Everyday words with spaces, digits, punctuation, context rules and undos.
constexpr const char* kWords =
    "namaste aap kaise hain hindI bhaarat kitaab vidyaalaya shikShaa sangIt pustak mitra "
    "vaNakkam thamizh naNbar kudumbam amma aNNan nanRi katru anja sari avan kaaYa kYA "
    "panjAbI gAndhI pakkA lakxmI bangI kOM 2026 Rs. 150 | ka\b\bkaa\b nch\b, phir milenge. ";

int allocationsWhileTyping(CIndicEngine& engine) {
    for (int warm = 0; warm < 2; ++warm)
        for (const char* key = kWords; *key; ++key) engine.processKey(uint8_t(*key), false, false);
    allocationCount = 0;
    countingAllocations = true;
    for (const char* key = kWords; *key; ++key) engine.processKey(uint8_t(*key), false, false);
    countingAllocations = false;
    return allocationCount;
}

TEST(KeyPath, TypingAllocatesNothingOnceWarm) {
    for (const char16_t* language :
         {u"Assamese", u"Bengali",      u"Bodo",    u"Dogri",    u"Gujarati",  u"Hindi",
          u"Kannada",  u"Kashmiri",     u"Konkani", u"Maithili", u"Malayalam", u"Manipuri",
          u"Marathi",  u"Marathi Modi", u"Meitei",  u"Nepali",   u"Odia",      u"Punjabi",
          u"Sanskrit", u"Santali",      u"Sindhi",  u"Sora",     u"Tamil",     u"Telugu"}) {
        auto engine = makeEngine(language, Settings{.smartBackspace = true});
        EXPECT_EQ(allocationsWhileTyping(*engine), 0) << utf8(language);
    }
}

// Normalised text keeps its buffers too: only an edit longer than the seven
// units held in place would allocate, and these words make none.
TEST(KeyPath, NormalisedTypingAllocatesNothingOnceWarm) {
    for (const char16_t* language : {u"Hindi", u"Bengali", u"Punjabi", u"Tamil", u"Kannada"}) {
        auto engine = makeEngine(language, Settings{.smartBackspace = true, .normalized = true});
        EXPECT_EQ(allocationsWhileTyping(*engine), 0) << utf8(language);
    }
}

}  // namespace
}  // namespace talvorn::testing
