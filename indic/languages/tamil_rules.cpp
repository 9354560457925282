// Tamil has fewer consonant letters than the keys that type them, so context
// rules choose between the similar letters the way Tamil spelling does: ந at
// the start of a word and ன inside it, ற்ற for tr, ன்ற for ndr, ச for s before
// a vowel, the nasal clusters ங்க ஞ்ச ண்ட ந்த, and a final ய் in the diphthong
// ai and its relatives. Then the calendar, accounting and rupee signs.
#include "rule_sets.h"

namespace talvorn {

namespace {

void addSimilarLetterRules(RuleSink& e) {
    // Gn and gn type ஞ: shield them from the rule that turns an n inside a word
    // into ன, which would otherwise leave ஞ்ஹ for gn.
    e.addContextRule(u"Gn,gn", -1, 0, 0, 0, 0, {k0});
    e.addContextRule(u"n", 2, 1000, 1, 1, 1, {'n', 'H'});                            // ன
    e.addContextRule(u"nh,nH", 2, 1000, 2, 2, 2, {k1, k0});                          // as typed
    e.addContextRule(u"nk,ng", 2, 1000, 2, 2, 2, {'N', 'G', k0});                    // ங்க
    e.addContextRule(u"ngh", 2, 1000, 2, 2, 3, {'n', 'H', 'k'});                     // ன்க
    e.addContextRule(u"nj", 2, 1000, 2, 2, 2, {'N', 'Y', 'c', 'h'});                 // ஞ்ச
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'N', 'Y', k1, k0});                  // ஞ்ச
    e.addContextRule(u"nt,nd", 2, 1000, 2, 2, 2, {'N', k0});                         // ண்ட
    e.addContextRule(u"nth,ndh", 2, 1000, 2, 2, 3, {'n', k1, k0});                   // ந்த
    e.addContextRule(u"ndr", 2, 1000, 3, 3, 3, {'n', 'H', 'R'});                     // ன்ற
    e.addContextRule(u"tr", 2, 1000, 1, 1000, 2, {'R', 'R'});                        // ற்ற
    e.addContextRule(u"sa,sA,si,se,sI,so,sU", 1, 1000, 1, 1000, 2, {'c', 'h', k0});  // ச
    e.addContextRule(u"oi,aai,ei,oai", 2, 1000, 1, 1000, 1, {'y'});                  // final ய்
    e.addContextRule(u"eo", 2, 1000, 1, 1000, 2, {'i', 'y', 'O'});                   // ியோ
}

}  // namespace

void addTamilRules(RuleSink& e, const RuleContext&) {
    // Tamil has no avagraha: the base tables' one would land on the unassigned
    // U+0BBD.
    e.removeRule(Standalone, u".a");
    addSimilarLetterRules(e);
    // Day, month, year, debit, credit, as above, rupee and number signs.
    e.addRuleList(Symbol, Symbol, u"Dy,Mo,Yr,Db,Cr,Ab,Rs-,No", u"\u0BF3", noShift);
}

}  // namespace talvorn
