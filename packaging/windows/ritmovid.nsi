; The Windows installer: per user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Ritmovid, with a Start menu entry, the licences and
; an uninstaller in the system's list of programs.
; makensis -DVERSION=1.0 -DSTAGE=folder-with-the-files -DOUTFILE=setup.exe ritmovid.nsi
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef STAGE
  !error "STAGE is not defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "ritmovid-${VERSION}-setup.exe"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ritmovid"

!include "MUI2.nsh"

Name "Ritmovid ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Ritmovid"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Ritmovid ${VERSION}"

!define MUI_ICON "${STAGE}\ritmovid.ico"
!define MUI_UNICON "${STAGE}\ritmovid.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\ritmovid.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--user-folder"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString RUNNING ${LANG_ENGLISH} "Ritmovid is running. Close its window (and any ritmovid-cli.exe), then press Retry."
LangString RUNNING ${LANG_RUSSIAN} "Ritmovid запущен. Закройте его окно (и ritmovid-cli.exe, если он работает), затем нажмите «Повтор»."

; Stops while a copy of the program runs: its window holds the mutex
; "Ritmovid.Running", and a running program cannot be opened for writing.
; Silently (/S), it ends at once with exit code 2.
!macro CheckNotRunning UN
Function ${UN}CheckNotRunning
  retry:
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Ritmovid.Running") p .r0'
  IntCmp $0 0 window_closed
  System::Call 'kernel32::CloseHandle(p r0)'
  Goto running
  window_closed:
  IfFileExists "$INSTDIR\ritmovid-cli.exe" 0 done
  ClearErrors
  FileOpen $1 "$INSTDIR\ritmovid-cli.exe" a
  IfErrors running
  FileClose $1
  Goto done
  running:
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RUNNING)" /SD IDCANCEL IDRETRY retry
  SetErrorLevel 2
  Quit
  done:
FunctionEnd
!macroend
!insertmacro CheckNotRunning ""
!insertmacro CheckNotRunning "un."

Function .onInit
  Call CheckNotRunning
FunctionEnd

Function un.onInit
  Call un.CheckNotRunning
FunctionEnd

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Ritmovid"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Ritmovid installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The Ritmovid developers, MIT License"

Section "Ritmovid"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\ritmovid.exe"
  File "${STAGE}\ritmovid-cli.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\LEXICON-LICENSE.txt"
  File "${STAGE}\ritmovid.ico"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Started from the menu, the window keeps its files in %APPDATA%\Ritmovid.
  CreateShortCut "$SMPROGRAMS\Ritmovid.lnk" "$INSTDIR\ritmovid.exe" "--user-folder" "$INSTDIR\ritmovid.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ritmovid"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Ritmovid developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ritmovid.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; The user's own files (the dictionary, the options, the report, the poem) in
; %APPDATA%\Ritmovid stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Ritmovid.lnk"
  Delete "$INSTDIR\ritmovid.exe"
  Delete "$INSTDIR\ritmovid-cli.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\LEXICON-LICENSE.txt"
  Delete "$INSTDIR\ritmovid.ico"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
