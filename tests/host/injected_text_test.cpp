// Turning the keyboard's Backspace count (UTF-16 units) into the Backspaces an application
// needs, from the text the host remembers having typed.
#include "injected_text.h"

#include <gtest/gtest.h>

#include <string>

#include "cluster_roles.h"
#include "text_pieces.h"
#include "unicode_clusters.h"

namespace talvorn {
namespace {

using G = DeletionGranularity;

// The pieces one Backspace after another would delete, last piece first.
std::vector<std::u16string> pieces(std::u16string_view text, G granularity) {
    // Cuts the text from its end: each round asks pieceBefore where the piece ending at end
    // starts, stores that piece and goes on from its start. The loop finishes only because the
    // returned start lies below end; a start equal to end would repeat for ever.
    std::vector<std::u16string> result;
    for (std::size_t end = text.size(); end > 0;) {
        const std::size_t start = pieceBefore(text, end, granularity, TextBefore::Boundary).start;
        result.emplace_back(text.substr(start, end - start));
        end = start;
    }
    return result;
}

TEST(TextPieces, OneBackspaceDeletesAUnitACharacterOrACluster) {
    struct Row {
        const char* name;
        std::u16string_view text;
        G granularity;
        std::vector<std::u16string> pieces;
    };
    // Expected pieces stand in deletion order, so they read back to front. In the row with vowel
    // signs and anusvara the six units are cut at 3, then 2, then 0. The lone low surrogate is
    // written as two adjacent literals because a hex escape takes every hex digit after it, and
    // the letter a is one: in a single literal it would be swallowed.
    const Row rows[] = {
        {"units split a surrogate pair", u"a\U0001160E", G::Unit, {u"\xDE0E", u"\xD805", u"a"}},
        {"characters keep a surrogate pair", u"a\U0001160E", G::Character, {u"\U0001160E", u"a"}},
        {"a lone low surrogate is a character",
         u"\xDE0E"
         u"a",
         G::Character,
         {u"a", u"\xDE0E"}},
        {"characters split a conjunct",
         u"\u0915\u094D\u0937",
         G::Character,
         {u"\u0937", u"\u094D", u"\u0915"}},
        {"a conjunct is one cluster",
         u"a\u0915\u094D\u0937",
         G::Cluster,
         {u"\u0915\u094D\u0937", u"a"}},
        {"vowel signs and anusvara join their letter",
         u"\u0917\u0942\u0917\u0932\u0947\u0902",
         G::Cluster,
         {u"\u0932\u0947\u0902", u"\u0917", u"\u0917\u0942"}},
        {"a virama before a space ends the cluster",
         u"\u0915\u094D \u0937",
         G::Cluster,
         {u"\u0937", u" ", u"\u0915\u094D"}},
        {"a joiner keeps a conjunct together",
         u"\u0915\u094D\u200D\u0937",
         G::Cluster,
         {u"\u0915\u094D\u200D\u0937"}},
        {"a non-joiner ends it",
         u"\u0915\u094D\u200C\u0937",
         G::Cluster,
         {u"\u0937", u"\u0915\u094D\u200C"}},
        {"Bengali in its own block",
         u"\u0995\u09CD\u09B7\u09C8",
         G::Cluster,
         {u"\u0995\u09CD\u09B7\u09C8"}},
        {"a sign at the start has no letter", u"\u093E\u0915", G::Cluster, {u"\u0915", u"\u093E"}},
        {"virama and ha belong to the cluster",
         u"\u0924\u0941\u092E\u094D\u0939\u0940",
         G::Cluster,
         {u"\u092E\u094D\u0939\u0940", u"\u0924\u0941"}},
        {"Assamese wa is a consonant",
         u"\u09B9\u09CD\u09F1\u09CC",
         G::Cluster,
         {u"\u09B9\u09CD\u09F1\u09CC"}},
        {"Odia wa is a consonant",
         u"\u0B38\u0B4D\u0B71\u0B40",
         G::Cluster,
         {u"\u0B38\u0B4D\u0B71\u0B40"}},
        {"khanda ta is a letter", u"\u09BE\u09CE", G::Cluster, {u"\u09CE", u"\u09BE"}},
        {"the aytham is a letter", u"\u0B85\u0B83", G::Cluster, {u"\u0B83", u"\u0B85"}},
        {"a Vedic tone sign stays with its letter", u"\u0915\u1CDA", G::Cluster, {u"\u0915\u1CDA"}},
        {"Kannada does not join after its virama",
         u"\u0C95\u0CCD\u0C95\u0CCD\u0CB7",
         G::Cluster,
         {u"\u0CB7", u"\u0C95\u0CCD", u"\u0C95\u0CCD"}},
        {"nor Tamil", u"\u0B95\u0BCD\u0BB7\u0BC8", G::Cluster, {u"\u0BB7\u0BC8", u"\u0B95\u0BCD"}},
        {"nor Modi",
         u"\U0001160E\U0001163F\U0001162C\U00011630",
         G::Cluster,
         {u"\U0001162C\U00011630", u"\U0001160E\U0001163F"}},
        {"a nukta keeps a conjunct going",
         u"\u0915\u093C\u094D\u0937",
         G::Cluster,
         {u"\u0915\u093C\u094D\u0937"}},
        {"the dot reph goes with the letter after it",
         u"\u0D4E\u0D15",
         G::Cluster,
         {u"\u0D4E\u0D15"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(pieces(row.text, row.granularity), row.pieces) << row.name;
    }
}

InjectedText typed(std::u16string_view text) {
    InjectedText record;
    record.applyEdit(0, text);
    return record;
}

TEST(InjectedText, PlansBackspacesAndWhatComesBack) {
    struct Row {
        const char* name;
        std::u16string_view screen;
        std::size_t units;
        G granularity;
        std::size_t backspaces;
        // What the Backspaces delete beyond the units asked for, in reading order, since only
        // whole pieces can go.
        std::u16string_view retype;
    };
    // Example, the row across clusters: of five units the last four shall go. Cluster Backspaces
    // take two units, then one, then two: three in all, five units deleted, and the one unit too
    // many, U+0917, comes back through retype. Units beyond the record cost one Backspace each:
    // with one unit known and three asked for, 1 + 2 = 3.
    const Row rows[] = {
        {"nothing to delete", u"\u0915", 0, G::Cluster, 0, u""},
        {"units as asked", u"a\U0001160E", 2, G::Unit, 2, u""},
        {"a letter outside the plane is one character", u"a\U0001160E", 2, G::Character, 1, u""},
        {"two such letters", u"\U0001160E\U00011630", 4, G::Character, 2, u""},
        {"mixed planes", u"\u0915\U0001160E", 3, G::Character, 2, u""},
        {"the last unit of a conjunct", u"\u0915\u094D\u0937", 1, G::Cluster, 1, u"\u0915\u094D"},
        {"a whole conjunct", u"\u0915\u094D\u0937", 3, G::Cluster, 1, u""},
        {"a vowel sign only", u"\u0917\u0942", 1, G::Cluster, 1, u"\u0917"},
        {"across clusters", u"\u0917\u0942\u0917\u0932\u0947", 4, G::Cluster, 3, u"\u0917"},
        {"beyond what is remembered, one a unit", u"\u0915", 3, G::Character, 3, u""},
        {"beyond what is remembered, one a unit", u"\u0915", 3, G::Unit, 3, u""},
        {"Tamil takes back its virama alone", u"\u0B95\u0BCD\u0B95\u0BCD", 1, G::Cluster, 1,
         u"\u0B95"},
        {"a consonant at the start begins a cluster", u"\u0939\u09CD", 2, G::Cluster, 1, u""},
    };
    for (const Row& row : rows) {
        const InjectedText record = typed(row.screen);
        const DeletionPlan plan = record.planDeletion(row.units, row.granularity);
        // Safe in each row, also where more is asked for than is remembered, because those rows
        // use Character and Unit; the next test refuses such a request for Cluster.
        EXPECT_TRUE(plan.safe) << row.name;
        EXPECT_EQ(plan.backspaces, row.backspaces) << row.name;
        EXPECT_EQ(plan.retype, row.retype) << row.name;
    }
}

// Text on the screen before the record's start is not known: a Backspace whose cluster may
// reach into it would delete what the host cannot type again.
TEST(InjectedText, RefusesBackspacesThatReachIntoTextItDoesNotHold) {
    struct Row {
        const char* name;
        std::u16string_view before;  // typed, then the word ended
        std::u16string_view screen;  // typed since
        std::size_t units;
        bool safe;
    };
    // In all rows but the last the first remembered unit decides: a sign or a virama there belongs
    // to a cluster begun in older text, and a consonant does too if a linking virama was the last
    // thing typed.
    const Row rows[] = {
        {"a sign first belongs to the letter before it", u"\u0939\u093E", u"\u0902", 1, false},
        {"a virama first too", u"\u0915", u"\u094D\u0937", 1, false},
        {"a consonant first begins a cluster", u"\u0939\u093E", u"\u0915", 1, true},
        {"unless a linker was typed just before", u"\u0915\u094D", u"\u0937", 1, false},
        {"a Tamil virama links nothing", u"\u0B95\u0BCD", u"\u0B95", 1, true},
        {"signs after the start are safe", u"\u0939", u"\u0915\u093E", 1, true},
        {"more than is remembered", u"", u"\u0915", 2, false},
    };
    for (const Row& row : rows) {
        InjectedText record = typed(row.before);
        // clear() empties the text, yet the record must still know how the old text ended: a
        // consonant is safe after U+0939 U+093E but not after U+0915 U+094D. A fresh InjectedText
        // in its place would lose that.
        record.clear();
        record.applyEdit(0, row.screen);
        EXPECT_EQ(record.planDeletion(row.units, G::Cluster).safe, row.safe) << row.name;
        // A Unit Backspace deletes exactly one unit, so it cannot pull in a neighbour the record
        // does not hold; even the row that asks for two units with one remembered stays safe.
        EXPECT_TRUE(record.planDeletion(row.units, G::Unit).safe) << row.name;
    }
}

// When old text falls out of the record, a whole cluster goes, so that the record still
// begins where a cluster begins and its first letter can be deleted safely.
TEST(InjectedText, OldTextFallsOutByWholeClusters) {
    InjectedText record;
    // Two units for each round, so kInjectedTextUnits / 2 rounds fill the record exactly, provided
    // the limit is even.
    for (std::size_t i = 0; i < kInjectedTextUnits / 2; ++i) record.applyEdit(0, u"\u0915\u093E");
    // Two units over the limit: the oldest letter and its vowel sign have to go. A cut inside a
    // cluster would leave U+093E first, a sign whose letter is no longer known.
    record.applyEdit(0, u"\u0916\u093F");
    EXPECT_EQ(record.text().substr(0, 2), u"\u0915\u093E");
    EXPECT_EQ(record.text().size(), kInjectedTextUnits - 2 + 2);
    // Deleting everything is safe only if the first unit begins a cluster; at two units a cluster,
    // half as many Backspaces as units are needed.
    const DeletionPlan all = record.planDeletion(record.text().size(), G::Cluster);
    EXPECT_TRUE(all.safe);
    EXPECT_EQ(all.backspaces, kInjectedTextUnits / 2);
}

// The table of roles against the Unicode Character Database, for every code point of the
// blocks it covers.
TEST(ClusterRoles, AgreeWithTheCharacterDatabase) {
    const testing::UnicodeClusters* database = testing::UnicodeClusters::instance();
    // A missing database fails the test instead of skipping it, and ASSERT leaves before the
    // pointer is used below.
    ASSERT_NE(database, nullptr) << "cannot read /usr/share/unicode: install unicode-data";
    const std::pair<char32_t, char32_t> blocks[] = {
        {0x0300, 0x036F}, {0x0900, 0x0D7F},   {0x1C50, 0x1C7F},   {0x1CD0, 0x1CFF},
        {0x200C, 0x200D}, {0xA8E0, 0xA8FF},   {0xAAE0, 0xAAFF},   {0xABC0, 0xABFF},
        {0xFE00, 0xFE0F}, {0x110D0, 0x110FF}, {0x11600, 0x1165F},
    };
    int differences = 0;
    for (const auto& [first, last] : blocks) {
        for (char32_t c = first; c <= last; ++c) {
            if (clusterRoleOf(c) == database->roleOf(c)) continue;
            ADD_FAILURE() << std::hex << "U+" << static_cast<uint32_t>(c) << ": the table says "
                          << int(clusterRoleOf(c)) << ", the database " << int(database->roleOf(c));
            // Returns at the 21st difference, which keeps a wholly wrong table from flooding the
            // output.
            if (++differences > 20) return;
        }
    }
}

TEST(InjectedText, FollowsEditsAndKeepsOnlyTheNewestText) {
    InjectedText record = typed(u"\u0915");
    record.applyEdit(1, u"\u0916");
    record.applyEdit(0, u"\u093E");
    EXPECT_EQ(record.text(), u"\u0916\u093E");
    record.applyEdit(5, u"x");  // deleted more than was known: only the new text is known
    EXPECT_EQ(record.text(), u"x");

    std::u16string longText;
    // Five units more than the record holds, in repeating letters a to z. Each Latin letter is a
    // cluster of its own, so trimming by clusters drops exactly five.
    for (std::size_t i = 0; i < kInjectedTextUnits + 5; ++i) longText += char16_t(u'a' + i % 26);
    record.clear();
    for (const char16_t unit : longText) record.applyEdit(0, std::u16string_view(&unit, 1));
    EXPECT_EQ(record.text(), std::u16string_view(longText).substr(5));
    // A single edit longer than the whole record must leave just its own tail, whatever was there
    // before.
    record.applyEdit(0, longText);
    EXPECT_EQ(record.text(), std::u16string_view(longText).substr(5));
}

}  // namespace
}  // namespace talvorn
