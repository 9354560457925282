// The program's commands: the fixed entries of the tray menu, which the shortcuts reach too.
// A command's value is its menu command id.
#pragma once

#include <cstdint>
#include <optional>

#include "resource.h"

namespace talvorn {

enum class HostCommand : int32_t {
    ShowAbout = IDM_ABOUT,
    ShowHelp = IDM_HELP,
    ShowKeyboard = IDM_SHOW_KEYBOARD,
    ShowSettings = IDM_SETTINGS,
    ShowMenu = IDM_SHOW_MENU,
    ExitProgram = IDM_EXIT,
    // Not in the menu: the hook posts it when a window refused the injected keys.
    ShowCannotTypeNotice = IDM_CANNOT_TYPE_NOTICE,
};

constexpr int32_t commandId(HostCommand command) {
    return static_cast<int32_t>(command);
}

// The command of a menu command id; nothing for a language id, 0 or any other number (a
// message posted with a stray value is ignored this way).
constexpr std::optional<HostCommand> hostCommandOf(int64_t id) {
    for (const HostCommand command :
         {HostCommand::ShowAbout, HostCommand::ShowHelp, HostCommand::ShowKeyboard,
          HostCommand::ShowSettings, HostCommand::ShowMenu, HostCommand::ExitProgram,
          HostCommand::ShowCannotTypeNotice}) {
        if (id == commandId(command)) return command;
    }
    return std::nullopt;
}

}  // namespace talvorn
