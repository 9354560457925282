// With OutputNormalized the screen is in normalisation form C after every key,
// in every language. ICU's normaliser is the reference: it must agree with the
// keyboard's own tables code point by code point, on every rule output, on
// words, and on the screen after random keys.
#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "normalized_text.h"
#include "plugin.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

std::u16string icuNfc(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString normalized =
        nfc->normalize(icu::UnicodeString(text.data(), int32_t(text.size())), status);
    EXPECT_TRUE(U_SUCCESS(status));
    return std::u16string(normalized.getBuffer(), size_t(normalized.length()));
}

std::u16string ourNfc(const std::u16string& text) {
    NfcNormalizer normalizer;
    Text out;
    normalizer.normalize(text, out);
    return out;
}

std::u16string utf16(char32_t c) {
    if (c < 0x10000) return std::u16string(1, char16_t(c));
    return {char16_t(0xD800 + ((c - 0x10000) >> 10)), char16_t(0xDC00 + ((c - 0x10000) & 0x3FF))};
}

const std::vector<std::u16string> kLanguages = {
    u"Assamese", u"Bengali",      u"Bodo",    u"Dogri",    u"Gujarati",  u"Hindi",
    u"Kannada",  u"Kashmiri",     u"Konkani", u"Maithili", u"Malayalam", u"Manipuri",
    u"Marathi",  u"Marathi Modi", u"Meitei",  u"Nepali",   u"Odia",      u"Punjabi",
    u"Sanskrit", u"Santali",      u"Sindhi",  u"Sora",     u"Tamil",     u"Telugu",
};

// The blocks whose letters and marks the rules type.
constexpr std::pair<char32_t, char32_t> kScriptBlocks[] = {
    {0x0900, 0x0DFF}, {0x1C50, 0x1C7F},   {0x1CD0, 0x1CFF},  {0xA8E0, 0xA8FF},
    {0xABC0, 0xABFF}, {0x110D0, 0x110FF}, {0x11600, 0x1165F}};

TEST(NormalizationTables, AgreeWithIcuOnEveryCodePointOfTheScripts) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    for (auto [first, last] : kScriptBlocks) {
        for (char32_t c = first; c <= last; ++c) {
            if (u_charType(UChar32(c)) == U_UNASSIGNED) continue;
            EXPECT_EQ(int(combiningClass(c)), int(u_getCombiningClass(UChar32(c))))
                << std::hex << uint32_t(c);
            icu::UnicodeString decomposed = nfd->normalize(icu::UnicodeString(UChar32(c)), status);
            const std::u16string parts(decomposed.getBuffer(), size_t(decomposed.length()));
            for (const std::u16string& text : {utf16(c), parts})
                EXPECT_EQ(describe(ourNfc(text)), describe(icuNfc(text)))
                    << std::hex << uint32_t(c);
        }
    }
}

TEST(NormalizationTables, OrderMarksAndComposeOnlyWhatNothingBlocks) {
    const std::u16string cases[] = {
        u"\u0915\u0951\u0952",        // udatta before anudatta: the lower class goes first
        u"\u0928\u0951\u093C",        // the nukta moves before the accent and then composes
        u"\u0BC6\u0BBE\u0BD7",        // the first vowel part composes, the length mark stays
        u"\u0B95\u0BCD\u0BC6\u0BBE",  // a virama between does not block the two vowel parts
        u"\u0C46\u0C55\u0C56",        // Telugu length marks: 84 before 91, the ai sign composes
        u"\u093C\u0915",              // a leading mark has no starter
        u"\U00011600\U0001163F\u094D",
    };
    for (const std::u16string& text : cases)
        EXPECT_EQ(describe(ourNfc(text)), describe(icuNfc(text)));
}

// Every output of every rule, in every language and with the settings that change outputs.
TEST(NormalizedOutput, EveryRuleOutputNormalisesAsIcuDoes) {
    for (const std::u16string& language : kLanguages) {
        for (bool fullLetters : {false, true}) {
            auto engine = makeEngine(language, Settings{.fullLetters = fullLetters});
            engine->rules().forEach([&](TextView key, const auto& rules) {
                for (const CRule& rule : rules)
                    EXPECT_EQ(describe(ourNfc(rule.output)), describe(icuNfc(rule.output)))
                        << utf8(language) << " " << utf8(key);
            });
        }
    }
}

struct Word {
    std::u16string language;
    std::string keys;
    std::u16string screen;
};

// Through the plug-in with the setting in its file: the letters Unicode keeps
// decomposed come apart, and a nukta typed after its letter composes where
// Unicode composes it.
TEST(NormalizedOutput, WordsTypeInNormalForm) {
    const Settings normalized{.normalized = true};
    const Word words[] = {
        {u"Hindi", "qalam", u"\u0915\u093C\u0932\u092E"},
        {u"Hindi", "n*", u"\u0929"},
        {u"Hindi", "r*", u"\u0931"},
        {u"Hindi", "laD*akA", u"\u0932\u0921\u093C\u0915\u093E"},
        {u"Bengali", "Ra", u"\u09A1\u09BC\u09BE"},
        {u"Punjabi", "L", u"\u0A32\u0A3C"},
        {u"Punjabi", "sh", u"\u0A38\u0A3C"},
        {u"Odia", "D*", u"\u0B21\u0B3C"},
        {u"Kannada", "kO", u"\u0C95\u0CCB"},
    };
    for (const Word& word : words)
        EXPECT_EQ(describe(typedThroughPlugin(word.language, word.keys, normalized)),
                  describe(word.screen))
            << utf8(word.language) << " keys " << word.keys;
    EXPECT_EQ(describe(typedThroughPlugin(u"Hindi", "qalam")), describe(u"\u0958\u0932\u092E"))
        << "the setting is off by default";
}

// Two engines typed the same keys, one with the setting: the screen of one is
// the normal form of the other's, measured from the last key that cleared the
// buffer (the keyboard does not know what stood on the screen before it).
class ScreenPair {
  public:
    // Applies one key's edits; false when the buffer was cleared.
    bool apply(uint32_t key, const EditResult& raw, const EditResult& normalized) {
        if (!raw.handled && !(key >= 32 && key <= 126)) {
            raw_.clear();
            normalized_.clear();
            return false;
        }
        applyTo(raw_, key, raw);
        applyTo(normalized_, key, normalized);
        return true;
    }
    const std::u16string& raw() const { return raw_; }
    const std::u16string& normalized() const { return normalized_; }

  private:
    static void applyTo(std::u16string& screen, uint32_t key, const EditResult& edit) {
        if (!edit.handled) {
            screen.push_back(char16_t(key));
            return;
        }
        ASSERT_LE(size_t(edit.backspaces), screen.size());
        screen.resize(screen.size() - size_t(edit.backspaces));
        screen += edit.text;
    }
    std::u16string raw_, normalized_;
};

std::vector<std::u16string> ruleKeysOf(const CIndicEngine& engine) {
    std::set<std::u16string> keys;
    engine.rules().forEach([&](TextView key, const auto&) { keys.emplace(key); });
    engine.contextRules().forEach([&](TextView key, const auto&) { keys.emplace(key); });
    keys.erase(u"");
    return {keys.begin(), keys.end()};
}

class NormalizedRandomKeys : public ::testing::TestWithParam<std::u16string> {};

TEST_P(NormalizedRandomKeys, ScreenIsTheNormalFormOfTheTypedText) {
    const std::u16string& language = GetParam();
    for (Settings settings : {Settings{}, Settings{.fullLetters = true, .smartBackspace = true}}) {
        auto raw = makeEngine(language, settings);
        settings.normalized = true;
        auto normalized = makeEngine(language, settings);
        const std::vector<std::u16string> ruleKeys = ruleKeysOf(*raw);
        std::mt19937 random(20261218u + uint32_t(language.size()) * 7919u + uint32_t(language[0]));
        auto pick = [&](size_t count) {
            return std::uniform_int_distribution<size_t>(0, count - 1)(random);
        };
        for (int sequence = 0; sequence < 60; ++sequence) {
            raw->reset();
            normalized->reset();
            ScreenPair screens;
            std::string keys;
            while (keys.size() < 48) {
                const size_t roll = pick(100);
                if (roll < 80)
                    keys += utf8(ruleKeys[pick(ruleKeys.size())]);
                else if (roll < 92)
                    keys += char(32 + pick(95));
                else if (roll < 98)
                    keys += '\b';
                else
                    keys += '\r';
            }
            for (size_t i = 0; i < keys.size(); ++i) {
                const uint32_t key = uint8_t(keys[i]);
                const EditResult rawEdit = raw->processKey(key, false, false);
                const EditResult normalizedEdit = normalized->processKey(key, false, false);
                screens.apply(key, rawEdit, normalizedEdit);
                ASSERT_EQ(describe(screens.normalized()), describe(icuNfc(screens.raw())))
                    << utf8(language) << " keys \"" << keys.substr(0, i + 1)
                    << "\" (\\b is Backspace)";
            }
        }
    }
}

std::string languageName(const ::testing::TestParamInfo<std::u16string>& info) {
    std::string name = utf8(info.param);
    std::erase(name, ' ');
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, NormalizedRandomKeys, ::testing::ValuesIn(kLanguages),
                         languageName);

}  // namespace
}  // namespace talvorn::testing
