// Small readers and converters for the 8-bit configuration text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace talvorn {

// Lines longer than this are not settings; they are skipped whole.
inline constexpr std::size_t kMaxConfigLineBytes = 64 * 1024;

enum class LineRead { Line, TooLong, End };

// Reads up to the next LF (dropping a CR before it). A line over kMaxConfigLineBytes, not
// counting its line end, is consumed and reported as TooLong.
LineRead readConfigLine(std::istream& in, std::string& line);

// Leading white space, an optional sign, then the digits up to the first non-digit.
// No digits gives 0; a magnitude that does not fit is saturated.
int64_t readLeadingInteger(std::string_view text);

// The same reading as an unsigned 32-bit number, a minus negating it (modulo 2^32);
// nothing when there are no digits or the magnitude exceeds 4294967295.
std::optional<uint32_t> readUnsigned32(std::string_view text);

// One byte per character (codes 0 to 255). Writing turns a unit above 255, and LF (which
// would end the line), into "?"; a CR is written unchanged.
std::u16string fromLatin1(std::string_view text);
std::string toLatin1(std::u16string_view text);

bool isAsciiSpace(char c);

// Writes the whole file anew through `write`; false when it cannot be written.
bool writeWholeFile(const std::filesystem::path& path,
                    const std::function<void(std::ostream&)>& write);

}  // namespace talvorn
