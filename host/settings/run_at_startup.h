// "Start TalvornIME when Windows starts": a value named TalvornIME under the user's Run key,
// whose data is the program's full path in quotes (the installer writes the same value). It is
// not a line of talvornimeconfig.ini: the system reads it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace talvorn {

inline constexpr const char16_t* kRunKey = u"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr const char16_t* kRunValueName = u"TalvornIME";

// The value under the Run key, wherever it is kept.
class RunValueStore {
  public:
    virtual ~RunValueStore() = default;
    // The data, or nothing when there is no value.
    virtual std::optional<std::u16string> read() = 0;
    virtual bool write(std::u16string_view data) = 0;
    // True when no value is left.
    virtual bool remove() = 0;
};

// "C:\path\TalvornIME.exe" with the quotes.
std::u16string runValueData(std::u16string_view programPath);
// Whether a value's data starts this program: the same path, quoted or not, letters A to Z in
// either case.
bool runValueStartsProgram(std::u16string_view data, std::u16string_view programPath);

// What the tick box shows: whether the value starts this copy of the program. A value that
// starts another copy (an installed one, when this is a portable folder) shows unticked.
bool startsWithWindows(RunValueStore& store, std::u16string_view programPath);
// After OK: writes or removes the value only when the box was changed, so that a value of
// another copy is left alone by a dialog that merely showed it. Returns false when the
// change could not be made.
bool storeStartWithWindows(RunValueStore& store, std::u16string_view programPath, bool shown,
                           bool checked);

// The value in HKEY_CURRENT_USER (Windows only).
std::unique_ptr<RunValueStore> makeRegistryRunValueStore();

}  // namespace talvorn
