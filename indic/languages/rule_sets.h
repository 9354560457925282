// The rules each language adds on top of the base script tables. Every
// function only calls the engine's rule-store operations, in the order of
// its table: the order of the calls is part of their meaning.
#pragma once

namespace talvorn {

class CIndicEngine;

void addDevanagariSharedRules(CIndicEngine& engine);
void addBodoRules(CIndicEngine& engine);
void addDogriMaithiliRules(CIndicEngine& engine);
void addHindiRules(CIndicEngine& engine);
void addKashmiriRules(CIndicEngine& engine);
void addKonkaniMarathiRules(CIndicEngine& engine);
void addSanskritRules(CIndicEngine& engine);
void addSindhiRules(CIndicEngine& engine);
void addBengaliScriptRules(CIndicEngine& engine);
void addPunjabiRules(CIndicEngine& engine);
void addGujaratiRules(CIndicEngine& engine);
void addOdiaRules(CIndicEngine& engine);
void addKannadaRules(CIndicEngine& engine);
void addTeluguRules(CIndicEngine& engine);
void addTamilRules(CIndicEngine& engine);
void addMalayalamRules(CIndicEngine& engine);
void addModiRules(CIndicEngine& engine);
void addMeiteiRules(CIndicEngine& engine);
void addSantaliRules(CIndicEngine& engine);

}  // namespace talvorn
