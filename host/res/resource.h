// Resource identifiers of TalvornIME, shared by the resource script and the code.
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

#define IDC_ABOUT_KEYBOARD 110
#define IDC_ABOUT_DESCRIPTION 111

#define IDM_ABOUT 32793
#define IDM_EXIT 32794
#define IDM_HELP 32795
#define IDM_SHOW_KEYBOARD 32805
#define IDM_SETTINGS 32807
#define IDM_SHOW_MENU 32812
