; Per-user installer of TalvornIME: no administrator rights, everything in the
; user's own profile and registry hive.
;
;   makensis -DVERSION=4.0.2 -DDIST_DIR=<distribution folder> -DICON=<icon>
;            -DOUTFILE=<installer> TalvornIME.nsi
;
; /S installs with the defaults and starts nothing. The uninstaller takes /S
; too. Both end a running TalvornIME first; the settings files beside the
; program stay over a reinstall.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define PROGRAM "TalvornIME"
!define PROGRAM_EXE "TalvornIME.exe"
!define UNINSTALLER "Uninstall TalvornIME.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TalvornIME"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
; The settings page's "Start TalvornIME when Windows starts" uses the same value.
!define RUN_VALUE "TalvornIME"
; Title of the program's hidden main window, the About box.
!define MAIN_WINDOW "About TalvornIME"
!define SYNCHRONIZE 0x00100000
!define PROCESS_TERMINATE 0x0001
!define ENDSESSION_CLOSEAPP 0x00000001
!define WAIT_OBJECT_0 0

Name "${PROGRAM}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Talvorn"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PROGRAM} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PROGRAM}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PROGRAM} ${VERSION} Setup"
VIAddVersionKey "LegalCopyright" ""

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Setup will install ${PROGRAM} ${VERSION} for you alone: no administrator rights are needed.$\r$\n$\r$\n${PROGRAM} lets you type 24 languages of India in any program: you type the sounds of a word in Latin letters, and the program receives the word in its own script.$\r$\n$\r$\nIf ${PROGRAM} is running, Setup ends it first. Your settings are kept.$\r$\n$\r$\n$_CLICK"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_TEXT "${PROGRAM} is installed in $INSTDIR. While it runs, its icon is in the notification area, at the bottom right of the screen: click it and choose your language. F9 switches back to the language before.$\r$\n$\r$\nClick Finish to close Setup."
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM_EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PROGRAM} now"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Ends a running TalvornIME and waits until it has gone, so that its files can
; be replaced or removed. The program is asked as Windows asks at log-off, so
; that it saves its settings and takes its tray icon away; one that has not
; ended after ten seconds is stopped.
!macro DEFINE_END_RUNNING_PROGRAM prefix
Function ${prefix}EndRunningProgram
    FindWindow $0 "#32770" "${MAIN_WINDOW}"
    ${If} $0 == 0
        Return
    ${EndIf}
    System::Call "user32::GetWindowThreadProcessId(p r0, *i .r1) i"
    System::Call "kernel32::OpenProcess(i ${SYNCHRONIZE}|${PROCESS_TERMINATE}, i 0, i r1) p .r2"
    SendMessage $0 ${WM_ENDSESSION} 1 ${ENDSESSION_CLOSEAPP} /TIMEOUT=5000
    ${If} $2 P<> 0
        System::Call "kernel32::WaitForSingleObject(p r2, i 10000) i .r3"
        ${If} $3 != ${WAIT_OBJECT_0}
            System::Call "kernel32::TerminateProcess(p r2, i 1)"
            System::Call "kernel32::WaitForSingleObject(p r2, i 5000) i"
        ${EndIf}
        System::Call "kernel32::CloseHandle(p r2)"
    ${EndIf}
FunctionEnd
!macroend
!insertmacro DEFINE_END_RUNNING_PROGRAM ""
!insertmacro DEFINE_END_RUNNING_PROGRAM "un."

Section "${PROGRAM} (required)" SectionProgram
    SectionIn RO
    Call EndRunningProgram
    SetOutPath "$INSTDIR"
    ; Pictures and help of an older version go; the settings files stay.
    RMDir /r "$INSTDIR\img"
    RMDir /r "$INSTDIR\help"
    File "${DIST_DIR}/${PROGRAM_EXE}"
    File "${DIST_DIR}/TalvornIndic.dll"
    File /r "${DIST_DIR}/img"
    File /r "${DIST_DIR}/help"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateShortcut "$SMPROGRAMS\${PROGRAM}.lnk" "$INSTDIR\${PROGRAM_EXE}"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PROGRAM}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\${PROGRAM_EXE}$\",0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\${UNINSTALLER}$\""
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\${UNINSTALLER}$\" /S"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

    ; Written again by the next section when its box is ticked.
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
SectionEnd

Section "Start ${PROGRAM} when Windows starts" SectionRunAtStart
    WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" "$\"$INSTDIR\${PROGRAM_EXE}$\""
SectionEnd

Function .onInit
    ; Over an installation whose start with Windows the user switched off,
    ; the box starts unticked, in silent mode too.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $1 HKCU "${RUN_KEY}" "${RUN_VALUE}"
    ${If} $0 != ""
    ${AndIf} $1 == ""
        SectionSetFlags ${SectionRunAtStart} 0
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Call un.EndRunningProgram
    Delete "$INSTDIR\${PROGRAM_EXE}"
    Delete "$INSTDIR\TalvornIndic.dll"
    Delete "$INSTDIR\talvornimeconfig.ini"
    Delete "$INSTDIR\talvornimeprograms.ini"
    Delete "$INSTDIR\talvornindic.ini"
    RMDir /r "$INSTDIR\img"
    RMDir /r "$INSTDIR\help"
    Delete "$INSTDIR\${UNINSTALLER}"
    ; Only when nothing else was put there.
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PROGRAM}.lnk"
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
