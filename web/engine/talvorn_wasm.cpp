// The engine's entry points for the browser. A page holds one engine for each
// text field, so that every field keeps its own word; texts cross the
// boundary through one buffer of UTF-16 units in the module's memory.
#include <cstdint>
#include <filesystem>
#include <new>

#include "indic_engine.h"

#define TALVORN_WASM_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

using talvorn::CIndicEngine;

// Longer than any language name or edit, and than the list of all names.
constexpr uint32_t kBufferUnits = 512;
char16_t buffer[kBufferUnits];

uint32_t copyToBuffer(std::u16string_view text) {
    uint32_t length = text.size() < kBufferUnits ? uint32_t(text.size()) : kBufferUnits;
    text.copy(buffer, length);
    return length;
}

// Option bits, as talvorn.js sets them.
enum : uint32_t {
    kSmartBackspace = 1,
    kFullLetters = 2,
    kDigitsLatin = 4,
    kNormalized = 8,
};

}  // namespace

TALVORN_WASM_EXPORT(talvorn_buffer) char16_t* talvorn_buffer() {
    return buffer;
}

TALVORN_WASM_EXPORT(talvorn_buffer_units) uint32_t talvorn_buffer_units() {
    return kBufferUnits;
}

// Null when memory runs out.
TALVORN_WASM_EXPORT(talvorn_create) CIndicEngine* talvorn_create() {
    return new (std::nothrow) CIndicEngine(std::filesystem::path());
}

TALVORN_WASM_EXPORT(talvorn_destroy) void talvorn_destroy(CIndicEngine* engine) {
    delete engine;
}

// The names of all languages, joined by ",", into the buffer; returns their length.
TALVORN_WASM_EXPORT(talvorn_languages) uint32_t talvorn_languages(const CIndicEngine* engine) {
    return copyToBuffer(engine->languageNames());
}

// Selects the language whose name is in the buffer; returns whether it is now current.
TALVORN_WASM_EXPORT(talvorn_select) bool talvorn_select(CIndicEngine* engine, uint32_t nameLength) {
    if (nameLength > kBufferUnits) return false;
    std::u16string_view name(buffer, nameLength);
    engine->switchLanguage(name);
    const talvorn::LanguageRecord* current = engine->currentLanguage();
    return current && current->name == name;
}

// The buffer holds a language name and then its typing rule (Hindi, Kannada and
// Kashmiri have one); used at the next talvorn_set_options.
TALVORN_WASM_EXPORT(talvorn_set_typing_rule)
void talvorn_set_typing_rule(CIndicEngine* engine, uint32_t nameLength, uint32_t ruleLength) {
    if (nameLength > kBufferUnits || ruleLength > kBufferUnits - nameLength) return;
    engine->setTypingRule(std::u16string_view(buffer, nameLength),
                          std::u16string_view(buffer + nameLength, ruleLength));
}

// The rules are rebuilt for the settings, the current language kept.
TALVORN_WASM_EXPORT(talvorn_set_options)
void talvorn_set_options(CIndicEngine* engine, uint32_t options) {
    engine->BackspaceEnabled = options & kSmartBackspace;
    engine->OutputFullLetter = options & kFullLetters;
    engine->DigitInEnglish = options & kDigitsLatin;
    engine->OutputNormalized = options & kNormalized;
    engine->rebuildLanguageRegistry();
}

// One typed character (8 is Backspace). Returns -1 when the key passes
// unchanged; otherwise the UTF-16 units to delete times 65536 plus the length
// of the text to type, which is in the buffer.
TALVORN_WASM_EXPORT(talvorn_process)
int32_t talvorn_process(CIndicEngine* engine, uint32_t character) {
    talvorn::EditResult edit = engine->processKey(character, false, false);
    if (!edit.handled) return -1;
    int32_t backspaces = edit.backspaces > 0 ? edit.backspaces : 0;
    uint32_t length = copyToBuffer(std::u16string_view(edit.text.data(), edit.text.size()));
    return backspaces * 65536 + int32_t(length);
}

TALVORN_WASM_EXPORT(talvorn_reset) void talvorn_reset(CIndicEngine* engine) {
    engine->reset();
}
