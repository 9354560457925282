// Numbers of the 24 languages: their place in alphabetical order, which
// selects each language's rule set.
#pragma once

#include <cstdint>

namespace talvorn::lang {

enum Number : int32_t {
    Assamese = 1,
    Bengali = 2,
    Bodo = 3,
    Dogri = 4,
    Gujarati = 5,
    Hindi = 6,
    Kannada = 7,
    Kashmiri = 8,
    Konkani = 9,
    Maithili = 10,
    Malayalam = 11,
    Manipuri = 12,
    Marathi = 13,
    MarathiModi = 14,
    Meitei = 15,
    Nepali = 16,
    Odia = 17,
    Punjabi = 18,
    Sanskrit = 19,
    Santali = 20,
    Sindhi = 21,
    Sora = 22,
    Tamil = 23,
    Telugu = 24,
};

}  // namespace talvorn::lang
