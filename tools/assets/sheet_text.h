// The sheet of a language as a plain text table: the committed record from
// which the keyboard pictures and icons are drawn, and against which the build
// checks that they are current.
//
// One record a line, fields separated by tabs, texts in UTF-8:
//   language NAME | icon ID TEXT | script NAME FONT | help NAME | virama TEXT
//   halfletters 0|1 | sample CONSONANT-KEYS INHERENT-VOWEL-KEYS
//   key KEY TEXT | vowel|consonant|sign|symbol|conjunct|example KEYS ALONE AFTER NOTE
// where KEYS are the alternative key sequences separated by spaces.
#pragma once

#include <string>

#include "language_sheet.h"

namespace talvorn::assets {

std::string sheetText(const LanguageSheet& sheet);

// The table file's name: the language in lower case, spaces as "-", ".txt".
std::string sheetFileName(TextView language);

}  // namespace talvorn::assets
