// Resource identifiers of TalvornIME, each written once: the resource scripts, the Win32
// layer, the portable logic and the Wine tests (tests/wine/resource_ids.py) read them here.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#define IDS_APP_TITLE 103
#define IDS_WINDOW_CLASS 104
#define IDS_BALLOON_TEXT 105
#define IDS_BALLOON_TITLE 106
#define IDI_TRAY 107
#define IDR_TRAY_MENU 109
#define IDD_ABOUT 110
#define IDI_ENGLISH 138
#define IDD_KEYBOARD_WINDOW 139
#define IDD_SETTINGS 140
#define IDD_HOST_PAGE 141

// Controls of the About box (dialog 110).
#define IDC_ABOUT_KEYBOARD 110
#define IDC_ABOUT_DESCRIPTION 111

// Controls of the keyboard help window (dialog 139).
#define IDC_HIDE_AT_START 1006
#define IDC_DETAILED_HELP 32804

// Controls of the settings dialog (dialog 140).
#define IDC_SETTINGS_TABS 1029

// Controls of the host's shortcut-keys page (dialog 141): Ctrl box, Alt box and key box of
// each shortcut, then the options.
#define IDC_TOGGLE_CTRL 1007
#define IDC_TOGGLE_ALT 1008
#define IDC_TOGGLE_KEY 1009
#define IDC_MENU_CTRL 1010
#define IDC_MENU_ALT 1011
#define IDC_MENU_KEY 1012
#define IDC_KEYBOARD_CTRL 1013
#define IDC_KEYBOARD_ALT 1014
#define IDC_KEYBOARD_KEY 1015
#define IDC_HELP_CTRL 1016
#define IDC_HELP_ALT 1017
#define IDC_HELP_KEY 1018
#define IDC_SETTINGS_CTRL 1019
#define IDC_SETTINGS_ALT 1020
#define IDC_SETTINGS_KEY 1021
#define IDC_EXIT_CTRL 1022
#define IDC_EXIT_ALT 1023
#define IDC_EXIT_KEY 1024
#define IDC_HIDE_KEYBOARD 1027
#define IDC_BLOCK_SHORTCUT 32806
#define IDC_CHECK_FOR_UPDATE 32807
// Shows and changes the Run value of run_at_startup.h, not a setting of the file.
#define IDC_START_WITH_WINDOWS 1030
#define IDC_REMEMBER_PROGRAM_LANGUAGE 1031

// Commands of the tray menu (menu 109).
#define IDM_ABOUT 32793
#define IDM_EXIT 32794
#define IDM_HELP 32795
#define IDM_SHOW_KEYBOARD 32805
#define IDM_SETTINGS 32807
#define IDM_SHOW_MENU 32812
// Not in the menu: the balloon shown when a window refused the injected keys.
#define IDM_CANNOT_TYPE_NOTICE 32813
