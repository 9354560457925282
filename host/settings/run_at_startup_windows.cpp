// The Run value in the registry of the current user.
#include <windows.h>

#include "run_at_startup.h"

namespace talvorn {

namespace {

// wchar_t is 16 bits wide on Windows, so the same units are viewed without a copy, and the result
// lives only as long as `text`.
const wchar_t* wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

// Longer data is no path of this program.
constexpr DWORD kMaxDataBytes = 4096;

// Holds no state: each call opens what it needs and closes it again, so no registry handle
// outlives a call.
class RegistryRunValueStore final : public RunValueStore {
  public:
    std::optional<std::u16string> read() override {
        // The array has one element more than the size passed below, so the text ends in a zero
        // even when the data fills all 4096 bytes.
        wchar_t data[kMaxDataBytes / sizeof(wchar_t) + 1] = {};
        DWORD size = kMaxDataBytes;
        DWORD type = 0;
        // RRF_NOEXPAND returns variables such as %ProgramFiles% as written. A missing value,
        // another type and data that is too long all give nothing.
        if (RegGetValueW(HKEY_CURRENT_USER, wide(kRunKey), wide(kRunValueName),
                         RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, &type, data,
                         &size) != ERROR_SUCCESS)
            return std::nullopt;
        return std::u16string(reinterpret_cast<const char16_t*>(data));
    }

    bool write(std::u16string_view data) override {
        HKEY key = nullptr;
        // Creates the key when it is absent and opens it otherwise.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(kRunKey), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &key, nullptr) != ERROR_SUCCESS)
            return false;
        // A view need not end in a zero, so a copy supplies one. The registry wants the size in
        // bytes with that zero counted: 10 units make 22 bytes.
        const std::u16string text(data);
        const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(char16_t));
        const bool written =
            RegSetValueExW(key, wide(kRunValueName), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(text.c_str()), bytes) == ERROR_SUCCESS;
        RegCloseKey(key);
        return written;
    }

    bool remove() override {
        HKEY key = nullptr;
        const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, wide(kRunKey), 0, KEY_SET_VALUE, &key);
        // Without the key there can be no value, so the goal is already met.
        if (opened == ERROR_FILE_NOT_FOUND) return true;
        if (opened != ERROR_SUCCESS) return false;
        const LONG deleted = RegDeleteValueW(key, wide(kRunValueName));
        RegCloseKey(key);
        return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
    }
};

}  // namespace

std::unique_ptr<RunValueStore> makeRegistryRunValueStore() {
    return std::make_unique<RegistryRunValueStore>();
}

}  // namespace talvorn
