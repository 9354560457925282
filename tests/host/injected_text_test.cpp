// Turning the keyboard's Backspace count (UTF-16 units) into the Backspaces an application
// needs, from the text the host remembers having typed.
#include "injected_text.h"

#include <gtest/gtest.h>

#include <string>

#include "text_pieces.h"

namespace talvorn {
namespace {

using G = DeletionGranularity;

// The pieces one Backspace after another would delete, last piece first.
std::vector<std::u16string> pieces(std::u16string_view text, G granularity) {
    std::vector<std::u16string> result;
    for (std::size_t end = text.size(); end > 0;) {
        const std::size_t start = pieceStart(text, end, granularity);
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
        {"Tamil in its own block",
         u"\u0B95\u0BCD\u0BB7\u0BC8",
         G::Cluster,
         {u"\u0B95\u0BCD\u0BB7\u0BC8"}},
        {"Modi outside the basic plane",
         u"\U0001160E\U0001163F\U0001162C\U00011630",
         G::Cluster,
         {u"\U0001160E\U0001163F\U0001162C\U00011630"}},
        {"a sign at the start has no letter", u"\u093E\u0915", G::Cluster, {u"\u0915", u"\u093E"}},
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
        std::u16string_view retype;
    };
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
        {"beyond a cluster's start", u"\u0915\u094D", 4, G::Cluster, 3, u""},
    };
    for (const Row& row : rows) {
        const InjectedText record = typed(row.screen);
        const DeletionPlan plan = record.planDeletion(row.units, row.granularity);
        EXPECT_EQ(plan.backspaces, row.backspaces) << row.name;
        EXPECT_EQ(plan.retype, row.retype) << row.name;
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
    for (std::size_t i = 0; i < kInjectedTextUnits + 5; ++i) longText += char16_t(u'a' + i % 26);
    record.clear();
    for (const char16_t unit : longText) record.applyEdit(0, std::u16string_view(&unit, 1));
    EXPECT_EQ(record.text(), std::u16string_view(longText).substr(5));
    record.applyEdit(0, longText);
    EXPECT_EQ(record.text(), std::u16string_view(longText).substr(5));
}

}  // namespace
}  // namespace talvorn
