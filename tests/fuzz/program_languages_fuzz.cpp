// talvornimeprograms.ini as any bytes: the reader never fails and keeps at most the limit of
// programs, and what it writes reads back to the same list.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "program_languages.h"

using talvorn::ProgramLanguages;
using talvorn::fuzz::check;

namespace {

std::string written(const ProgramLanguages& list) {
    std::ostringstream out;
    list.saveTo(out);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ProgramLanguages first("unused.ini");
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    first.loadFrom(in);
    check(first.size() <= talvorn::kMaxRememberedPrograms, "at most the limit of programs");

    const std::string text = written(first);
    ProgramLanguages second("unused.ini");
    std::istringstream again(text);
    second.loadFrom(again);
    check(second.size() == first.size(), "every program written reads back");
    check(written(second) == text, "the second write is the first");
    return 0;
}
