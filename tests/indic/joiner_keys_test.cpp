// The zero width non-joiner and joiner have the same keys in every language
// whose script joins letters through a virama; the keys that typed them
// before (the virama with a joiner) keep doing so.
#include <gtest/gtest.h>

#include "plugin.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

TEST(JoinerKeys, TypeTheJoinersInEveryScriptWithAVirama) {
    const PluginExports& plugin = pluginWith();
    const std::u16string names = plugin.text(plugin.getLanguages);
    for (TextView name : splitList(names, u',')) {
        const std::u16string language(name);
        auto engine = makeEngine(language);
        const std::u16string virama = engine->virama();
        const bool joins = !virama.empty();
        const struct {
            const char* keys;
            std::u16string screen;
        } rows[] = {
            {"^", joins ? u"\u200C" : u"^"}, {"`", joins ? u"\u200D" : u"`"},
            {"^-", joins ? u"^" : u"^-"},    {"^^", joins ? u"^" : u"^^"},
            {"`-", joins ? u"`" : u"`-"},    {"``", joins ? u"`" : u"``"},
        };
        for (const auto& row : rows)
            EXPECT_EQ(describe(typedThroughPlugin(language, row.keys)), describe(row.screen))
                << utf8(language) << " keys " << row.keys;
        if (!joins) continue;
        const std::u16string withNonJoiner = typed(language, "k---");
        EXPECT_TRUE(withNonJoiner.ends_with(virama + u"\u200C"))
            << utf8(language) << ": --- still types the virama and the non-joiner, not "
            << describe(withNonJoiner);
    }
}

}  // namespace
}  // namespace talvorn::testing
