/*
 * TalvornIndic: the keyboard plug-in's 17 exports.
 *
 * Every export is a plain C function under its bare name. The host looks all
 * 17 up by name and drops the library if one is missing. The library holds
 * one engine, built when it is loaded and destroyed when it is unloaded; it
 * takes no locks and must be called from one thread at a time.
 *
 * Text getters copy a zero-terminated UTF-16 text into a caller buffer of
 * getMaxStrLen() (350) units, so a text has at most 349 units; a longer text
 * is cut. The library keeps no reference to a buffer after a call.
 *
 * process(character, ctrl, alt, keyOutput) handles one typed character and
 * writes the edit into keyOutput:
 *   keyOutput[0] handled     1: the key press is replaced by this edit;
 *                            0: the key passes to the application unchanged
 *   keyOutput[1] backspaces  characters to delete before the cursor
 *   keyOutput[2] length      n, the characters that follow
 *   keyOutput[3..3+n-1]      the UTF-16 units to type after deleting
 * It writes exactly 3 + n units and no terminator; the record must hold 12
 * units (n is at most 9). When handled is 0, backspaces and length are 0.
 *
 * On Windows text is wchar_t and windows are HWND; on Linux text is char16_t,
 * windows are void* and getSettingsDialog returns null.
 */
#ifndef TALVORN_INDIC_H
#define TALVORN_INDIC_H

#include <stdint.h>

#ifdef _WIN32
#include <windows.h>
typedef wchar_t TalvornChar;
typedef HWND TalvornWindow;
#define TALVORN_EXPORT __declspec(dllexport)
#else
#ifdef __cplusplus
typedef char16_t TalvornChar;
#else
#include <uchar.h>
typedef char16_t TalvornChar;
#endif
typedef void* TalvornWindow;
#define TALVORN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum { TalvornMaxStrLen = 350, TalvornKeyOutputUnits = 12 };

TALVORN_EXPORT void getLanguages(TalvornChar* buffer);        /* all 24 names, "," joined */
TALVORN_EXPORT void getEnabledLanguages(TalvornChar* buffer); /* SelectedLanguages setting */
TALVORN_EXPORT void getLanguage(TalvornChar* buffer);         /* the current language */
TALVORN_EXPORT void getHelp(TalvornChar* buffer);             /* the compiled help file name */
TALVORN_EXPORT void getHelpPage(TalvornChar* buffer);         /* talvornindic-<language>.html */
TALVORN_EXPORT void getHelpImage(TalvornChar* buffer);        /* talvornindic-<language>.gif */
TALVORN_EXPORT void getKBName(TalvornChar* buffer);           /* "Talvorn Indic" */
TALVORN_EXPORT void setLanguage(const TalvornChar* name);     /* always clears the key buffer */
TALVORN_EXPORT int32_t getIcon(void);                         /* icon resource 1000 to 1023 */
TALVORN_EXPORT void process(uint32_t character, bool ctrl, bool alt, uint16_t* keyOutput);
TALVORN_EXPORT void reset(void);                              /* clears the key buffer */
TALVORN_EXPORT int32_t getMaxStrLen(void);                    /* 350 */
TALVORN_EXPORT void getKBVersion(TalvornChar* buffer);
TALVORN_EXPORT void getKBDescription(TalvornChar* buffer);
TALVORN_EXPORT void getKBCopyright(TalvornChar* buffer);
TALVORN_EXPORT TalvornWindow getSettingsDialog(TalvornWindow parent);
TALVORN_EXPORT void getSystemVersion(TalvornChar* buffer);

#ifdef __cplusplus
}
#endif

#endif
