// Which key presses reach the keyboard, end the word, or change nothing.
#include "key_kinds.h"

#include <gtest/gtest.h>

namespace talvorn::desktop {
namespace {

// The rows fix the precedence between kinds. Control on its own has its Ctrl flag set and is still
// a Modifier, so a modifier's symbol outranks the held flags; Ctrl+Backspace is a Chord, so the
// flags outrank Backspace.
TEST(KeyKinds, ModifiersAloneChangeNothingChordsAndOtherKeysEndTheWord) {
    struct Case {
        const char* name;
        // In order: the key's symbol, the character it types (0 for none), then whether Ctrl, Alt
        // and Super are held. The keypad digit has symbol 0xffb1 but types '1' and counts as a
        // Character, so the symbol need not equal the character. Having a character is not enough
        // either: Enter, Tab, Escape and Delete carry control codes, and 0xe9 lies outside ASCII,
        // yet all five are Other.
        KeyPress key;
        KeyKind kind;
    };
    // clang-format off
    const Case cases[] = {
        {"Shift before a capital", {0xffe1, 0,    false, false, false}, KeyKind::Modifier},
        {"Caps Lock",              {0xffe5, 0,    false, false, false}, KeyKind::Modifier},
        {"Control on its own",     {0xffe3, 0,    true,  false, false}, KeyKind::Modifier},
        {"AltGr",                  {0xfe03, 0,    false, false, false}, KeyKind::Modifier},
        {"Num Lock",               {0xff7f, 0,    false, false, false}, KeyKind::Modifier},
        {"a capital",              {'I',    'I',  false, false, false}, KeyKind::Character},
        {"a keypad digit",         {0xffb1, '1',  false, false, false}, KeyKind::Character},
        {"a space",                {' ',    ' ',  false, false, false}, KeyKind::Character},
        {"Ctrl+C",                 {'c',    'c',  true,  false, false}, KeyKind::Chord},
        {"Alt+F",                  {'f',    'f',  false, true,  false}, KeyKind::Chord},
        {"Super+L",                {'l',    'l',  false, false, true }, KeyKind::Chord},
        {"Backspace",              {0xff08, 8,    false, false, false}, KeyKind::Backspace},
        {"Ctrl+Backspace",         {0xff08, 8,    true,  false, false}, KeyKind::Chord},
        {"Enter",                  {0xff0d, '\r', false, false, false}, KeyKind::Other},
        {"Tab",                    {0xff09, '\t', false, false, false}, KeyKind::Other},
        {"Left",                   {0xff51, 0,    false, false, false}, KeyKind::Other},
        {"Delete",                 {0xffff, 127,  false, false, false}, KeyKind::Other},
        {"Escape",                 {0xff1b, 27,   false, false, false}, KeyKind::Other},
        {"a letter of another layout", {0xe9, 0xe9, false, false, false}, KeyKind::Other},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(classifyKey(c.key), c.kind) << c.name;
}

}  // namespace
}  // namespace talvorn::desktop
