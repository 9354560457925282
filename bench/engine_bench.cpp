// Speed of the key path and of the language switch.
//   processKey: a stream of about 200,000 keys of real words, per language.
//   switchLanguage: rebuilding the rules of each of the 24 languages.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "indic_engine.h"

namespace talvorn {
namespace {

// Everyday words as users type them, with spaces, punctuation and the odd correction.
const char* kHindiWords =
    "namaste aap kaise hain main theek hoon hindI bhaarat desh hamaaraa ghar paanI khaanaa "
    "kitaab pustak vidyaalaya shikShaa sarakaar samaachaar prashn uttar sundar gaanaa sangIt "
    "kaam din raat subah shaam mitra parivaar bachche maataa pitaa bhaaI bahan duniyaa "
    "ingland amerikaa dillI mumbaI kolkaataa chennaI 2026 rupaye Rs. 150 | dhanyavaad, phir "
    "milenge. ";
const char* kTamilWords =
    "vaNakkam eppadi irukkiReergaL naan nalamaaga irukkiREn thamizh naadu veedu thaNNeer "
    "saappaadu puththagam paLLi kalvi arasu seidhi kELvi badhil azhagu paadal isai "
    "vElai naaL iravu kaalai maalai naNbar kudumbam kuzhandhaigaL amma appaa aNNan akkaa "
    "chennai madurai kOvai 2026 rUpaai 150 nanRi, meeNdum sandhippOm. ";
const char* kGeneralWords =
    "namaskaar aapni kemon aachhen aami bhaalo aachhi bhaashaa desh baaDi jal khaabaar "
    "boi vidyaalay shikshaa sarkaar khabar prashna uttar sundar gaan sangeet kaaj din raat "
    "sakaal sandhyaa bandhu parivaar chhele meye maa baabaa bhaai bon prithivee 2026 150 | ";

// Repeats the text until at least `keys` characters are there, then cuts the stream to exactly
// `keys`, so its last word may be broken off. The text must not be empty, or the loop would never
// end.
std::vector<uint32_t> streamOf(const char* words, size_t keys) {
    std::vector<uint32_t> stream;
    std::string text = words;
    while (stream.size() < keys)
        for (char c : text) stream.push_back(static_cast<unsigned char>(c));
    stream.resize(keys);
    return stream;
}

// ns_per_key is the mean over every pass of the stream; ns_per_key_fastest the
// fastest pass, which a machine shared with others slows the least.
void typeStream(benchmark::State& state, const char16_t* language, const char* words) {
    CIndicEngine engine{std::filesystem::path()};
    engine.switchLanguage(language);
    const std::vector<uint32_t> stream = streamOf(words, 200000);
    // Infinity lets the first pass replace it, whatever its time.
    double fastestPass = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // DoNotOptimize keeps the compiler from dropping a call whose result nobody reads.
        for (uint32_t key : stream) benchmark::DoNotOptimize(engine.processKey(key, false, false));
        const std::chrono::duration<double, std::nano> pass =
            std::chrono::steady_clock::now() - start;
        fastestPass = std::min(fastestPass, pass.count());
    }
    // The library multiplies the stream size by the number of passes, divides by the measured time
    // and inverts the rate: 10 passes of 200,000 keys in 0.2 s are 10,000,000 keys per second, or
    // 0.0000001 s per key.
    state.counters["ns_per_key"] =
        benchmark::Counter(double(stream.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
    // Already in nanoseconds: a fastest pass of 20,000,000 ns over 200,000 keys gives 100.
    state.counters["ns_per_key_fastest"] = fastestPass / double(stream.size());
}

const char16_t* const kLanguages[] = {
    u"Assamese", u"Bengali",      u"Bodo",    u"Dogri",    u"Gujarati",  u"Hindi",
    u"Kannada",  u"Kashmiri",     u"Konkani", u"Maithili", u"Malayalam", u"Manipuri",
    u"Marathi",  u"Marathi Modi", u"Meitei",  u"Nepali",   u"Odia",      u"Punjabi",
    u"Sanskrit", u"Santali",      u"Sindhi",  u"Sora",     u"Tamil",     u"Telugu"};

// Makes the language part of a benchmark name by dropping spaces, so "Marathi Modi" becomes
// "MarathiModi". Each unit is narrowed to a char, so language names must stay ASCII.
std::string nameOf(const char16_t* language) {
    std::string name;
    for (const char16_t* c = language; *c; ++c)
        if (*c != u' ') name.push_back(char(*c));
    return name;
}

void switchTo(benchmark::State& state, const char16_t* language) {
    CIndicEngine engine{std::filesystem::path()};
    // The starting language has to differ from the measured one, so Hindi starts from Tamil and
    // all others from Hindi. The string view compares the text; bare pointers would compare
    // addresses.
    const char16_t* other = std::u16string_view(language) == u"Hindi" ? u"Tamil" : u"Hindi";
    for (auto _ : state) {
        // Going back to the other language is needed before each measured switch, but its time is
        // left out.
        state.PauseTiming();
        engine.switchLanguage(other);
        state.ResumeTiming();
        engine.switchLanguage(language);
    }
}

// Hindi and Tamil get their own words and are therefore skipped in the first loop, which gives the
// rest the general text. The second loop covers every language.
void registerAll() {
    benchmark::RegisterBenchmark("processKey/Hindi", typeStream, u"Hindi", kHindiWords)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("processKey/Tamil", typeStream, u"Tamil", kTamilWords)
        ->Unit(benchmark::kMillisecond);
    for (const char16_t* language : kLanguages) {
        if (std::u16string_view(language) == u"Hindi" || std::u16string_view(language) == u"Tamil")
            continue;
        const char* words = kGeneralWords;
        benchmark::RegisterBenchmark(("processKey/" + nameOf(language)).c_str(), typeStream,
                                     language, words)
            ->Unit(benchmark::kMillisecond);
    }
    for (const char16_t* language : kLanguages)
        benchmark::RegisterBenchmark(("switchLanguage/" + nameOf(language)).c_str(), switchTo,
                                     language)
            ->Unit(benchmark::kMicrosecond);
}

}  // namespace
}  // namespace talvorn

// Registration has to come before the run, which only sees benchmarks already registered.
int main(int argc, char** argv) {
    talvorn::registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
