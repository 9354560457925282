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
    e.addContextRule(u"n", 2, 1000, 1, 1, 1, {'n', 'H'});             // ன
    e.addContextRule(u"nh,nH", 2, 1000, 2, 2, 2, {k1, k0});           // as typed
    e.addContextRule(u"nk,ng", 2, 1000, 2, 2, 2, {'N', 'G', k0});     // ங்க
    e.addContextRule(u"ngh", 2, 1000, 2, 2, 3, {'n', 'H', 'k'});      // ன்க
    e.addContextRule(u"nj", 2, 1000, 2, 2, 2, {'N', 'Y', 'c', 'h'});  // ஞ்ச
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'N', 'Y', k1, k0});   // ஞ்ச
    e.addContextRule(u"nt,nd", 2, 1000, 2, 2, 2, {'N', k0});          // ண்ட
    e.addContextRule(u"nth,ndh", 2, 1000, 2, 2, 3, {'n', k1, k0});    // ந்த
    e.addContextRule(u"ndr", 2, 1000, 3, 3, 3, {'n', 'H', 'R'});      // ன்ற
    e.addContextRule(u"tr", 2, 1000, 1, 1000, 2, {'R', 'R'});         // ற்ற
    // ன்ன inside a word: the second n follows the ன the first one became.
    e.addContextRule(u"nn", 2, 1000, 2, 2, 1, {'n', 'H'});
    e.addContextRule(u"sa,sA,si,se,sI,so,sU,su,sE,sO", 1, 1000, 1, 1000, 2, {'c', 'h', k0});  // ச
    // Ai and Oi are the same long vowels as aai and oai.
    e.addContextRule(u"oi,aai,ei,oai,Ai,Oi", 2, 1000, 1, 1000, 1, {'y'});  // final ய்
    e.addContextRule(u"eo", 2, 1000, 1, 1000, 2, {'i', 'y', 'O'});         // ியோ
}

// Day, month, year, debit, credit, as above, rupee and number signs, which
// stand where a word starts. They begin a syllable, so inside a word (from the
// second syllable on) their keys are taken back and typed again as the
// letters they spell, through keys that type the same letters but form no
// sign: T for D, p for b, k for C, S for s, ".m" for M; Y types nothing. No
// other key types ண, so "No-" types ணொ (a consonant with its vowel sign: in
// half letters standing as it is, in full letters joined by a virama after a
// consonant).
void addWordStartSigns(RuleSink& e, const RuleContext& context) {
    e.addRuleList(Standalone, Standalone, u"Dy,Mo,Yr,Db,Cr,Ab,Rs-,No", u"\u0BF3", noShift);
    e.addRule(context.halfLetters ? Standalone : Consonant, VowelSign, u"No-", u"\u0BA3\u0BCA",
              noShift);
    e.addContextRule(u"Dy", 2, 1000, 1, 1000, 2, {'T', 'y'});
    e.addContextRule(u"Mo", 2, 1000, 1, 1000, 2, {'.', 'm', 'o'});
    e.addContextRule(u"Yr", 2, 1000, 1, 1000, 2, {'r'});
    e.addContextRule(u"Db", 2, 1000, 1, 1000, 2, {'T', 'p'});
    e.addContextRule(u"Cr", 2, 1000, 1, 1000, 2, {'k', 'r'});
    e.addContextRule(u"Ab", 2, 1000, 1, 1000, 2, {'A', 'p'});
    e.addContextRule(u"Rs-", 2, 1000, 1, 1000, 3, {'R', 'S', '-'});
    e.addContextRule(u"No", 2, 1000, 1, 1000, 2, {'N', 'o', '-'});
}

}  // namespace

void addTamilRules(RuleSink& e, const RuleContext& context) {
    // Tamil has no avagraha: the base tables' one would land on the unassigned
    // U+0BBD.
    e.removeRule(Standalone, u".a");
    addSimilarLetterRules(e);
    addWordStartSigns(e, context);
}

}  // namespace talvorn
