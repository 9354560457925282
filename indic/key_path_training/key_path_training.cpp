// Types everyday words in every language through an engine whose key path
// is instrumented, so that the build can lay the key path out for the
// branches typing takes. The words are not the benchmark's: the profile is
// meant to describe typing, not one word list.
#include <cstdio>
#include <string_view>

#include "indic_engine.h"
#include "language_registry.h"

namespace talvorn {
namespace {

// Words of several languages as their speakers type them, with numbers,
// punctuation and a few corrections (\b is Backspace).
constexpr std::string_view kTrainingText =
    "kal aaj kyaa kahaan kaun kitnaa achchhaa bahut thodaa log shahar gaanv nadee pahaaD "
    "kavitaa kahaanee akhbaar daftar bazaar dukaan rasoee kamraa darvaazaa khiDakee "
    "shaaLaa maajhaa mitr aaii vaDil pustakaat lihilaa jevaN zaalaa "
    "aamaar tomaar bhaalobaasaa gaachh paakhi nodee aakaash megh brishTi raastaa "
    "malayaaLam keraLam manushyan avan avaL ente ninte kaaryam vellam pookkaL kuTTikaL "
    "theevaNdi paNikkaar sneham kalyaaNam thiruvananthapuram kOzhikkOD panthu "
    "ungaL pEr enna oor engE pOgiReergaL kaalam nEram maram kaDal malai "
    "telugu maaTa illu pani cheyyaDam baagunnaaru kannaDa namma ooru hesaru "
    "pa.njaab gurdvaaraa khet kisaan chha.ngaa gujaraatee ghar maaro odiaa jagannaath "
    "mera naam, tumhaaraa? 1999 42 Rs. 75 - ok. kaamm\b maal\b\bl \"sach\" (haan) ";

constexpr int kRoundsPerLanguage = 40;

}  // namespace
}  // namespace talvorn

int main() {
    using namespace talvorn;
    CIndicEngine engine{std::filesystem::path()};
    unsigned long units = 0;
    for (const LanguageRow& language : languageRows()) {
        engine.switchLanguage(language.name);
        for (int round = 0; round < kRoundsPerLanguage; ++round)
            for (char key : kTrainingText) {
                const EditResult edit =
                    engine.processKey(static_cast<unsigned char>(key), false, false);
                units += edit.text.size() + size_t(edit.backspaces);
            }
    }
    std::printf("key path training: %lu units typed\n", units);
    return 0;
}
