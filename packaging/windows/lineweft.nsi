; The Windows installer: both programs, the Qt and runtime DLLs they load,
; the samples, Qt's translations, a Start menu entry and an uninstaller.
; tools/windows/package.sh stages the files and passes:
;   VERSION  the program's version
;   STAGE    the staged folder, installed as it is
;   OUTFILE  the installer to write
Unicode true
; A 64-bit installer, as the programs are (and as a 64-bit Wine runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "Lineweft ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Lineweft"
InstallDirRegKey HKLM "Software\Lineweft" "InstallDir"
RequestExecutionLevel admin
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Lineweft"
VIAddVersionKey "FileDescription" "Lineweft installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "The Lineweft developers"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lineweft"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Lineweft"
  SetRegView 64
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Lineweft"
  CreateShortcut "$SMPROGRAMS\Lineweft\Lineweft.lnk" "$INSTDIR\lineweft.exe"
  WriteRegStr HKLM "Software\Lineweft" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Lineweft"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Lineweft developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lineweft.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there, by name, and the folder only when
; nothing else is left in it: a user's own files there stay.
Section "Uninstall"
  SetRegView 64
  !include "${STAGE}\..\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Lineweft\Lineweft.lnk"
  RMDir "$SMPROGRAMS\Lineweft"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Lineweft"
SectionEnd
