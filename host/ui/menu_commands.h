// Command ids of the tray menu resource and the texts the tray and message boxes show.
#pragma once

#include <cstddef>
#include <cstdint>

namespace talvorn {

inline constexpr int32_t kCmdAbout = 32793;
inline constexpr int32_t kCmdExit = 32794;
inline constexpr int32_t kCmdHelp = 32795;
inline constexpr int32_t kCmdShowKeyboard = 32805;
inline constexpr int32_t kCmdSettings = 32807;
inline constexpr int32_t kCmdShowMenu = 32812;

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
