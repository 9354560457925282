// The seven operations through which rule sets fill the tables.
#include "indic_engine.h"

namespace talvorn {

namespace {

char32_t decodeBase(const Text& base) {
    if (base.size() == 2 && base[0] >= 0xD800 && base[0] <= 0xDBFF)
        return 0x10000 + ((char32_t(base[0]) - 0xD800) << 10) + (char32_t(base[1]) - 0xDC00);
    if (base.size() == 1 || base.size() == 2) return base[0];
    return 0;
}

Text encode(char32_t codePoint) {
    if (codePoint == 0) return Text();
    if (codePoint < 0x10000) return Text(1, char16_t(codePoint));
    codePoint -= 0x10000;
    return Text{char16_t(0xD800 + (codePoint >> 10)), char16_t(0xDC00 + (codePoint & 0x3FF))};
}

Text shifted(const Text& text, int32_t offset) {
    Text result = text;
    for (char16_t& unit : result)
        if (unit >= 0x0900 && unit <= 0x097F) unit = char16_t(unit + offset);
    return result;
}

}  // namespace

void CIndicEngine::addRule(int16_t kind, int16_t category, Text keys, Text output,
                           bool shiftToScript) {
    // splitList drops a trailing empty piece; a key list ending in "#" keeps it
    // (it stores under the empty key, which is never looked up).
    for (TextView key : splitList(keys, u'#'))
        rules_.listFor(key).push_back(CRule{output, kind, category, shiftToScript});
}

void CIndicEngine::addRuleList(int16_t kind, int16_t category, Text list, Text base,
                               bool shiftToScript) {
    char32_t codePoint = decodeBase(base);
    for (TextView item : splitList(list, u',')) {
        if (!item.empty()) addRule(kind, category, Text(item), encode(codePoint), shiftToScript);
        ++codePoint;
    }
}

void CIndicEngine::addContextRule(Text keys, int16_t minSyllable, int16_t maxSyllable,
                                  int16_t minCluster, int16_t maxCluster, int16_t rollback,
                                  std::vector<int32_t> replay) {
    // Each record gets its own copy of the replay list; the last one takes the argument itself.
    std::vector<TextView> keyList = splitList(keys, u',');
    for (size_t i = 0; i < keyList.size(); ++i)
        contextRules_.listFor(keyList[i]).push_back(
            CContextRule{minSyllable, maxSyllable, minCluster, maxCluster, rollback,
                         i + 1 == keyList.size() ? std::move(replay) : replay});
}

void CIndicEngine::removeRule(int16_t kind, Text keys) {
    for (TextView key : splitList(keys, u',')) {
        RuleTable::List* list = rules_.find(key);
        if (!list) continue;
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->kind == kind) {
                list->erase(it);
                break;
            }
        }
        if (list->empty()) rules_.erase(key);
    }
}

void CIndicEngine::replaceRuleOutput(int16_t category, Text key, Text output) {
    RuleTable::List* list = rules_.find(key);
    if (!list) return;
    for (CRule& rule : *list)
        if (rule.category == category) rule.output = output;
}

void CIndicEngine::shiftRulesToScript() {
    int32_t offset = currentLanguage_ ? currentLanguage_->blockOffset : 0;
    if (offset <= 0) return;
    rules_.forEach([offset](TextView, RuleTable::List& list) {
        for (CRule& rule : list)
            if (rule.shiftToScript) rule.output = shifted(rule.output, offset);
    });
    virama_ = shifted(virama_, offset);
}

void CIndicEngine::clearRules() {
    rules_.clear();
    contextRules_.clear();
}

}  // namespace talvorn
