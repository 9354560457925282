// The operations through which rule sets fill the tables.
#include "rule_store.h"

namespace talvorn {

namespace {

// Moves the Devanagari units of the text into the script's block.
void shiftUnits(Text& text, int32_t offset) {
    for (char16_t& unit : text)
        if (unit >= 0x0900 && unit <= 0x097F) unit = char16_t(unit + offset);
}

}  // namespace

void RuleStore::addRule(RuleKind kind, RuleKind category, TextView keys, TextView output,
                        bool shiftToScript) {
    // The keys are split as splitList splits them: "a##b" stores under the
    // empty key too, which is never looked up.
    forEachPackedItem(keys, u'#', [&](TextView key, uint32_t packed) {
        rules_.listFor(key, packed).emplace_back(output, kind, category, shiftToScript);
    });
}

void RuleStore::addRuleList(RuleKind kind, RuleKind category, TextView list, TextView base,
                            bool shiftToScript) {
    forEachListItem(list, base, [&](TextView keys, TextView output) {
        addRule(kind, category, keys, output, shiftToScript);
    });
}

void RuleStore::addContextRule(TextView keys, int16_t minSyllable, int16_t maxSyllable,
                               int16_t minCluster, int16_t maxCluster, int16_t rollback,
                               ReplaySteps replay) {
    // The keys share one record; the table by key gives each its own copy.
    const uint32_t rule = newContextRule(
        CContextRule{minSyllable, maxSyllable, minCluster, maxCluster, rollback, replay});
    forEachPackedItem(keys, u',', [&](TextView key, uint32_t packed) {
        if (packed != 0)
            contextRuleKeys_.push_back(ContextRuleKey{packed, 0, rule});
        else
            addContextRuleKey(key, TextView(), rule);
    });
}

void RuleStore::addContextRuleWithEndings(TextView start, KeyEndingList endings,
                                          int16_t minSyllable, int16_t maxSyllable,
                                          int16_t minCluster, int16_t maxCluster, int16_t rollback,
                                          ReplaySteps replay) {
    const uint32_t rule = newContextRule(
        CContextRule{minSyllable, maxSyllable, minCluster, maxCluster, rollback, replay});
    // The start is packed once and each packed ending shifted in below it; a
    // key that is too long or not ASCII is written out as a text.
    const uint32_t packedStart = packKey(start);
    for (size_t index = 0; index < endings.keys.size(); ++index) {
        const TextView ending = endings.keys[index];
        const uint32_t packedEnding = endings.packed[index];
        if (packedStart != 0 && packedEnding != 0 && start.size() + ending.size() <= 4)
            contextRuleKeys_.push_back(
                ContextRuleKey{(packedStart << (8 * ending.size())) | packedEnding, 0, rule});
        else
            addContextRuleKey(start, ending, rule);
    }
}

uint32_t RuleStore::newContextRule(const CContextRule& rule) {
    contextRuleRecords_.push_back(rule);
    contextRuleTableCurrent_ = false;
    return uint32_t(contextRuleRecords_.size() - 1);
}

void RuleStore::addContextRuleKey(TextView start, TextView ending, uint32_t rule) {
    const Text key = Text(start) + Text(ending);
    const uint32_t packed = ContextRuleTable::packKey(key);
    if (packed == 0) otherContextKeys_.push_back(key);
    contextRuleKeys_.push_back(
        ContextRuleKey{packed, packed == 0 ? uint32_t(otherContextKeys_.size() - 1) : 0, rule});
}

void RuleStore::removeRule(RuleKind kind, TextView keys) {
    forEachPackedItem(keys, u',', [&](TextView key, uint32_t packed) {
        RuleTable::List* list = rules_.find(key, packed);
        if (!list) return;
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->kind == kind) {
                list->erase(it);
                break;
            }
        }
        if (list->empty()) rules_.erase(key, packed);
    });
}

void RuleStore::replaceRuleOutput(RuleKind category, TextView key, TextView output) {
    RuleTable::List* list = rules_.find(key);
    if (!list) return;
    for (CRule& rule : *list)
        if (rule.category == category) rule.output = output;
}

void RuleStore::shiftToScript(int32_t offset) {
    if (offset <= 0) return;
    rules_.forEachList([offset](RuleTable::List& list) {
        for (CRule& rule : list)
            if (rule.shiftToScript) shiftUnits(rule.output, offset);
    });
    shiftUnits(virama_, offset);
}

void RuleStore::clear() {
    rules_.clear();
    contextRuleKeys_.clear();
    contextRuleRecords_.clear();
    otherContextKeys_.clear();
    contextRuleTableCurrent_ = false;
}

}  // namespace talvorn
