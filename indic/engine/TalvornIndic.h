/*
 * TalvornIndic: the keyboard plug-in's 17 exports.
 *
 * Every export is a plain C function under its bare name; TalvornIndicExports.h
 * lists them. The host looks all 17 up by name and drops the library if one is
 * missing. The library holds one engine, built when it is loaded and destroyed
 * when it is unloaded; it takes no locks and must be called from one thread at
 * a time.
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

#include "TalvornIndicExports.h"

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

/* The signature of each kind of export (see TalvornIndicExports.h). */
typedef void TalvornTextExport(TalvornChar* buffer);
typedef void TalvornNameExport(const TalvornChar* name);
typedef int32_t TalvornNumberExport(void);
typedef void TalvornProcessExport(uint32_t character, bool ctrl, bool alt, uint16_t* keyOutput);
typedef void TalvornActionExport(void);
typedef TalvornWindow TalvornDialogExport(TalvornWindow parent);

#define TALVORN_DECLARE_EXPORT(name, kind) TALVORN_EXPORT Talvorn##kind##Export name;
TALVORN_INDIC_EXPORTS(TALVORN_DECLARE_EXPORT)
#undef TALVORN_DECLARE_EXPORT

#ifdef __cplusplus
}
#endif

#endif
