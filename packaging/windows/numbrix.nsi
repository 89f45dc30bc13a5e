; SPDX-License-Identifier: MIT
; The Windows installer: a per-user install (no administrator rights) into
; %LOCALAPPDATA%\Programs\Numbrix with a Start menu entry and an entry in
; "Apps & features". Built by scripts/windows-package.sh with makensis:
;   makensis -DDIST=<deployed program> -DVERSION=1.0.0 -DOUTFILE=<setup.exe> numbrix.nsi
; Running it again upgrades in place. The uninstaller removes what the
; installer put there and leaves the settings in the user's Documents folder.
; A 64-bit installer: the program is x86-64 only, and 64-bit Wine runs it
; without a 32-bit Wine.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Numbrix"
!define PUBLISHER "Numbrix"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Numbrix"
!define RUNNING_MESSAGE "Numbrix is running. Close it, then try again."

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "MIT License"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; quantora.exe holds its own file open while it runs: a file that cannot be
; opened for writing means the program is running. Files are replaced only
; when none is in use, so nothing is left half replaced.
!macro RefuseWhileRunning
  IfFileExists "$INSTDIR\quantora.exe" 0 +7
  ClearErrors
  FileOpen $0 "$INSTDIR\quantora.exe" a
  IfErrors 0 +3
    MessageBox MB_OK|MB_ICONEXCLAMATION "${RUNNING_MESSAGE}" /SD IDOK
    Abort "${RUNNING_MESSAGE}"
  FileClose $0
!macroend

Section "Install"
  !insertmacro RefuseWhileRunning
  SetOutPath "$INSTDIR"
  ; An upgrade: the files of the version before go first, so none is left
  ; over; the settings are not here.
  RMDir /r "$INSTDIR\data"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\qml"
  Delete "$INSTDIR\*.dll"
  File /r "${DIST}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quantora.exe" "" "$INSTDIR\quantora.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quantora.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  !insertmacro RefuseWhileRunning
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  RMDir /r "$INSTDIR\data"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\qml"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\quantora.exe"
  Delete "$INSTDIR\numbrix-cli.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
