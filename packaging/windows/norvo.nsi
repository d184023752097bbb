; The Windows installer: a per-user install (no administrator rights) into
; %LOCALAPPDATA%\Programs, a Start-menu entry, and an uninstaller that the
; system's list of programs knows.
;
; makensis -DVERSION=3.0.0 -DSTAGE=<staged folder> -DOUTFILE=<setup.exe> -DICON=<norvo.ico> norvo.nsi
; (tools/build-windows.sh stages the folder and calls it)

!ifndef VERSION
  !error "VERSION is not defined: run tools/build-windows.sh"
!endif
!ifndef STAGE
  !error "STAGE is not defined: run tools/build-windows.sh"
!endif
!ifndef OUTFILE
  !error "OUTFILE is not defined: run tools/build-windows.sh"
!endif
!ifndef ICON
  !error "ICON is not defined: run tools/build-windows.sh"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Norvo Driver"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\NorvoDriver"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LicenseData "${STAGE}\COPYING.txt"

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\norvo.exe"
  File "${STAGE}\norvo-cli.exe"
  File "${STAGE}\*.qm"
  File "${STAGE}\*.txt"
  File "${STAGE}\*.zip"
  SetOutPath "$INSTDIR\mapper"
  File "${STAGE}\mapper\*.nut"
  SetOutPath "$INSTDIR"

  ; A shortcut starts in the output folder of its making: the user's
  ; Documents, so that a first dump does not land among the program's files.
  SetOutPath "$DOCUMENTS"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\norvo.exe" "" "$INSTDIR\norvo.exe" 0
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Norvo Driver project"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\norvo.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: the user's dumps and saves, wherever
; they are, stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\norvo.exe"
  Delete "$INSTDIR\norvo-cli.exe"
  Delete "$INSTDIR\di3_*.qm"
  Delete "$INSTDIR\qtbase_*.qm"
  Delete "$INSTDIR\COPYING.txt"
  Delete "$INSTDIR\COPYING.LGPL-3.txt"
  Delete "$INSTDIR\NOTICE.txt"
  Delete "$INSTDIR\norvo-*-source.zip"
  Delete "$INSTDIR\mapper\*.nut"
  RMDir "$INSTDIR\mapper"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
