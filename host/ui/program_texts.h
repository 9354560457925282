// The texts the tray and the program's message boxes show, and the single-instance mutex.
#pragma once

#include <cstddef>

namespace talvorn {

inline constexpr const char16_t* kProgramName = u"TalvornIME";
inline constexpr const char16_t* kAlreadyRunningMessage =
    u"TalvornIME is already running. TalvornIME icon is placed in System Tray (bottom right "
    u"corner).\nClick on icon to open menu, select your language and start typing.";
inline constexpr const char16_t* kNoKeyboardMessage =
    u"TalvornIME did not find any keyboard layout. Please extract all the files and try to "
    u"run it again.";
inline constexpr const char16_t* kCannotTypeNotice =
    u"TalvornIME cannot type into programs that run as administrator. To type into them, start "
    u"TalvornIME as administrator (right-click it, then Run as administrator).";
inline constexpr const char16_t* kSingleInstanceMutexName = u"6F1C0B52-9D3E-4A77-B208-5E94C1D7A3F6";

// The tray tip holds at most 127 characters (szTip of 128).
inline constexpr std::size_t kTrayTipMax = 127;

}  // namespace talvorn
