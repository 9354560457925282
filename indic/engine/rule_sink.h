// What a rule set writes into: the operations that fill the rule tables, and
// the names of what they take. Rule sets see nothing of the engine but this
// and the small context of the language they are built for.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvorn {

using Text = std::u16string;
using TextView = std::u16string_view;

// How processing treats a rule when it fires (its kind), and what the text it
// produced counts as for the key after it (its category). Values that are not
// named here are treated like Symbol.
enum RuleKind : int16_t {
    Sign = 1,
    VowelSign = 2,
    Vowel = 4,
    Nukta = 5,
    Consonant = 6,
    Symbol = 7,
    Standalone = 8,
    ConsonantSign = 9,
    AfterVowel = 10,
};

// One key a context rule types again after taking keys back: the key of a
// remembered entry (0 is the newest typed key) or a character typed anew.
struct ReplayStep {
    enum Source : uint8_t { EntryKey, Character };

    constexpr ReplayStep() : source(Character), value(0) {}
    constexpr ReplayStep(char character)
        : source(Character), value(static_cast<unsigned char>(character)) {}
    static constexpr ReplayStep entryKey(uint8_t position) {
        return ReplayStep(EntryKey, position);
    }

    friend constexpr bool operator==(ReplayStep, ReplayStep) = default;

    Source source;
    uint8_t value;  // the entry's position, or the character

  private:
    constexpr ReplayStep(Source from, uint8_t what) : source(from), value(what) {}
};
using Replay = std::vector<ReplayStep>;

// A replay as a context rule keeps it: its own copy, held in place.
class ReplaySteps {
  public:
    static constexpr size_t kCapacity = 8;  // the longest shipped replay has four steps

    ReplaySteps() = default;
    // Steps beyond the capacity are dropped.
    ReplaySteps(std::initializer_list<ReplayStep> steps) { append(steps); }
    explicit ReplaySteps(const Replay& steps) { append(steps); }
    const ReplayStep* begin() const { return steps_; }
    const ReplayStep* end() const { return steps_ + size_; }
    size_t size() const { return size_; }
    friend bool operator==(const ReplaySteps& steps, const Replay& other) {
        return std::equal(steps.begin(), steps.end(), other.begin(), other.end());
    }

  private:
    template <typename Steps>
    void append(const Steps& steps) {
        for (ReplayStep step : steps)
            if (size_ < kCapacity) steps_[size_++] = step;
    }

    ReplayStep steps_[kCapacity] = {};
    uint8_t size_ = 0;
};

// The typed keys a replay most often takes back: the newest and the two before it.
inline constexpr ReplayStep k0 = ReplayStep::entryKey(0);
inline constexpr ReplayStep k1 = ReplayStep::entryKey(1);
inline constexpr ReplayStep k2 = ReplayStep::entryKey(2);

// Whether an output is written with Devanagari code points and moves into the
// script's block once the language's rules are complete.
inline constexpr bool shift = true;
inline constexpr bool noShift = false;

// A key packed into one integer as typing looks keys up, the newest (last)
// character in the low byte: a key of one to four ASCII characters other
// than 0 packs; any other key gives 0.
constexpr uint32_t packKey(TextView key) {
    if (key.empty() || key.size() > 4) return 0;
    uint32_t packed = 0;
    for (char16_t unit : key) {
        if (unit == 0 || unit > 0x7F) return 0;
        packed = (packed << 8) | unit;
    }
    return packed;
}

// Keys that end others, each packed when the list is made: a rule set puts
// the same endings after many starts.
template <size_t N>
struct KeyEndings {
    constexpr explicit KeyEndings(const std::array<TextView, N>& endings) : keys(endings) {
        for (size_t index = 0; index < N; ++index) packed[index] = packKey(keys[index]);
    }

    std::array<TextView, N> keys;
    std::array<uint32_t, N> packed = {};
};

// What a sink reads of a KeyEndings.
struct KeyEndingList {
    template <size_t N>
    constexpr KeyEndingList(const KeyEndings<N>& endings)
        : keys(endings.keys), packed(endings.packed) {}

    std::span<const TextView> keys;
    std::span<const uint32_t> packed;
};

struct LanguageRow;

// What a rule set may read while it writes.
struct RuleContext {
    const LanguageRow& language;
    bool halfLetters;     // consonants are typed with a trailing virama
    TextView typingRule;  // the language's typing-rule setting; empty when it has none
    bool digitInEnglish;
};

class RuleSink {
  public:
    virtual ~RuleSink() = default;

    // keys: alternatives separated by "#", all given the same output.
    virtual void addRule(RuleKind kind, RuleKind category, TextView keys, TextView output,
                         bool shiftToScript) = 0;
    // list: items separated by ","; item n receives the code point base + n,
    // an empty item receives nothing.
    virtual void addRuleList(RuleKind kind, RuleKind category, TextView list, TextView base,
                             bool shiftToScript) = 0;
    // keys: separated by ","; each gets its own record.
    virtual void addContextRule(TextView keys, int16_t minSyllable, int16_t maxSyllable,
                                int16_t minCluster, int16_t maxCluster, int16_t rollback,
                                ReplaySteps replay) = 0;
    // The context rule under every key that is start followed by one of the
    // endings, in the order of the endings: the same as addContextRule with
    // those keys as one list, without writing the list. Neither part is split.
    virtual void addContextRuleWithEndings(TextView start, KeyEndingList endings,
                                           int16_t minSyllable, int16_t maxSyllable,
                                           int16_t minCluster, int16_t maxCluster, int16_t rollback,
                                           ReplaySteps replay) = 0;
    // keys: separated by ","; under each the first rule of the kind goes.
    virtual void removeRule(RuleKind kind, TextView keys) = 0;
    // key: taken whole; every rule of the category under it gets the output.
    virtual void replaceRuleOutput(RuleKind category, TextView key, TextView output) = 0;

    // A context rule whose negative minSyllable stops the search: no shorter
    // context rule applies to its keys.
    void addStopEntry(TextView keys) { addContextRule(keys, -1, 0, 0, 0, 0, {}); }
};

}  // namespace talvorn
