// The 17 exports: check arguments, delegate to the engine, and let no
// exception cross the C boundary.
#include <algorithm>
#include <memory>

#include "TalvornIndic.h"
#include "plugin_engine.h"
#include "utf16_cut.h"

namespace talvorn {

namespace {

// A plain pointer: only destroyPluginEngine may delete it, at unload, after
// which no static destructor must touch it again.
CIndicEngine* theEngine = nullptr;

// The limit leaves room for the closing 0, so the caller's buffer needs space for the text, cut to
// that limit, plus one unit. A null buffer is ignored.
void copyOut(TalvornChar* buffer, TextView text) {
    if (!buffer) return;
    const size_t length = utf16CutLength(text, TalvornMaxStrLen - 1);
    for (size_t i = 0; i < length; ++i) buffer[i] = TalvornChar(text[i]);
    buffer[length] = 0;
}

// Uses the language name up to its first space, with ASCII capitals lowered: "Santali (Ol Chiki)"
// with .html gives talvornindic-santali.html. Without a space find returns npos and the whole name
// is used; without a language the result is talvornindic-.html.
Text helpName(const char16_t* extension) {
    CIndicEngine* engine = pluginEngine();
    Text name = engine && engine->currentLanguage() ? engine->currentLanguage()->name : Text();
    name = name.substr(0, name.find(u' '));
    Text result = u"talvornindic-" + name + extension;
    for (char16_t& unit : result)
        if (unit >= u'A' && unit <= u'Z') unit = char16_t(unit + 32);
    return result;
}

// Drops the exception and undoes nothing, so an action that fails leaves the caller's buffer as it
// was at that moment.
template <typename Action>
void guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
    }
}

}  // namespace

CIndicEngine* pluginEngine() {
    return theEngine;
}

void createPluginEngine() {
    guarded([] {
        // If finding the folder or building the engine throws, theEngine stays null and the
        // exports answer as if no language were chosen. A second call keeps the existing engine.
        if (!theEngine) theEngine = new CIndicEngine(settingsFolder() / "talvornindic.ini");
    });
}

void destroyPluginEngine() {
    delete theEngine;
    theEngine = nullptr;
}

}  // namespace talvorn

using namespace talvorn;

// Shows the diagnostic message box of getLanguage; nothing on Linux.
void reportUnexpectedLanguageName();

extern "C" {

void getLanguages(TalvornChar* buffer) {
    guarded([&] { copyOut(buffer, pluginEngine() ? pluginEngine()->languageNames() : Text()); });
}

void getEnabledLanguages(TalvornChar* buffer) {
    guarded([&] { copyOut(buffer, pluginEngine() ? pluginEngine()->SelectedLanguages : Text()); });
}

void getLanguage(TalvornChar* buffer) {
    guarded([&] {
        CIndicEngine* engine = pluginEngine();
        Text name = engine && engine->currentLanguage() ? engine->currentLanguage()->name : Text();
        // The report does not stop the call: the name, even an empty one, is still copied out
        // afterwards.
        if (name.empty() || name[0] > u'z') reportUnexpectedLanguageName();
        copyOut(buffer, name);
    });
}

void getHelp(TalvornChar* buffer) {
    copyOut(buffer, u"TalvornIME-TalvornIndicHelp.chm");
}

void getHelpPage(TalvornChar* buffer) {
    guarded([&] { copyOut(buffer, helpName(u".html")); });
}

void getHelpImage(TalvornChar* buffer) {
    guarded([&] { copyOut(buffer, helpName(u".gif")); });
}

void getKBName(TalvornChar* buffer) {
    copyOut(buffer, u"Talvorn Indic");
}

void setLanguage(const TalvornChar* name) {
    guarded([&] {
        CIndicEngine* engine = pluginEngine();
        if (!engine) return;
        Text language;
        // Reading stops at the terminating 0 or after TalvornMaxStrLen units, whichever comes
        // first. A null name becomes an empty one, which is still handed to switchLanguage.
        for (size_t i = 0; name && i < TalvornMaxStrLen && name[i]; ++i)
            language.push_back(char16_t(name[i]));
        engine->switchLanguage(language);
    });
}

int32_t getIcon(void) {
    CIndicEngine* engine = pluginEngine();
    return engine && engine->currentLanguage() ? engine->currentLanguage()->iconId : 0;
}

void process(uint32_t character, bool ctrl, bool alt, uint16_t* keyOutput) {
    if (!keyOutput) return;
    // Cleared before anything can return or throw, so a missing engine, an exception in processKey
    // or an unhandled key all read as "not handled".
    keyOutput[0] = keyOutput[1] = keyOutput[2] = 0;
    guarded([&] {
        CIndicEngine* engine = pluginEngine();
        if (!engine) return;
        EditResult edit = engine->processKey(character, ctrl, alt);
        if (!edit.handled) return;
        // The layout is a handled flag, the number of backspaces, the text length, then the text
        // from index 3 with no closing 0. Two backspaces and the text 0x0915 give 1, 2, 1, 0x0915.
        // The caller's array must hold three units more than the longest text.
        keyOutput[0] = 1;
        keyOutput[1] = uint16_t(edit.backspaces);
        keyOutput[2] = uint16_t(edit.text.size());
        std::copy(edit.text.begin(), edit.text.end(), keyOutput + 3);
    });
}

void reset(void) {
    guarded([] {
        if (CIndicEngine* engine = pluginEngine()) engine->reset();
    });
}

int32_t getMaxStrLen(void) {
    return TalvornMaxStrLen;
}

void getKBVersion(TalvornChar* buffer) {
    copyOut(buffer, u"4.0.2");
}

void getKBDescription(TalvornChar* buffer) {
    copyOut(
        buffer,
        u"Talvorn Indic types what you spell as it sounds, by the phonetic rule to type in "
        u"Assamese, Bengali, Bodo, Dogri, Gujarati, Hindi, "
        u"Kannada, Kashmiri, Konkani, Maithili, Malayalam, Manipuri, Marathi (Devanagari/Modi), "
        u"Meitei, Nepali, Odia, Punjabi, Sanskrit, Santali (Ol Chiki), Sindhi, Sora, Tamil and "
        u"Telugu languages.");
}

void getKBCopyright(TalvornChar* buffer) {
    copyOut(buffer, u"Copyright (C) 2026 Talvorn");
}

void getSystemVersion(TalvornChar* buffer) {
    copyOut(buffer, u"0206");
}

}  // extern "C"
