// Once warm, typing allocates nothing: counted with a global operator new
// that tallies while keys are typed. Marathi Modi's letters are surrogate
// pairs, so its conjuncts make the longest edits.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "typing.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
}  // namespace

// The replacement pair hands memory from malloc to free; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// std::stable_sort takes its buffer through the nothrow form.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    ::operator delete(memory);
}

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
    allocations = 0;
    counting = true;
    for (const char* key = kWords; *key; ++key) engine.processKey(uint8_t(*key), false, false);
    counting = false;
    return allocations;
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
