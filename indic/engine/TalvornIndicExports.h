/*
 * The 17 exports of a keyboard plug-in, written once, in the order in which the host binds
 * them: X(name, kind). The kind names the signature:
 *   Text     void name(character* buffer)          a text into a buffer of getMaxStrLen units
 *   Name     void name(const character* name)      a zero-terminated text
 *   Number   int32_t name(void)
 *   Process  void name(uint32_t character, bool ctrl, bool alt, uint16_t* keyOutput)
 *   Action   void name(void)
 *   Dialog   window name(window parent)
 * TalvornIndic.h declares the plug-in's functions from this list; the host and the tests
 * bind a library with it. The header needs nothing else, so the host can include it alone.
 */
#ifndef TALVORN_INDIC_EXPORTS_H
#define TALVORN_INDIC_EXPORTS_H

/* clang-format off */
#define TALVORN_INDIC_EXPORTS(X)                                                       \
    X(getLanguages, Text)        /* all 24 names, "," joined */                        \
    X(getEnabledLanguages, Text) /* the SelectedLanguages setting */                   \
    X(getLanguage, Text)         /* the current language */                            \
    X(getHelp, Text)             /* the compiled help file name */                     \
    X(getHelpPage, Text)         /* talvornindic-<language>.html */                    \
    X(getHelpImage, Text)        /* talvornindic-<language>.gif */                     \
    X(getKBName, Text)           /* "Talvorn Indic" */                                 \
    X(setLanguage, Name)         /* always clears the key buffer */                    \
    X(getIcon, Number)           /* icon resource 1000 to 1023 */                      \
    X(process, Process)          /* one typed character, see TalvornIndic.h */         \
    X(reset, Action)             /* clears the key buffer */                           \
    X(getMaxStrLen, Number)      /* 350 */                                             \
    X(getKBVersion, Text)                                                              \
    X(getKBDescription, Text)                                                          \
    X(getKBCopyright, Text)                                                            \
    X(getSettingsDialog, Dialog) /* the settings page as a child of parent, or null */ \
    X(getSystemVersion, Text)
/* clang-format on */

#endif
