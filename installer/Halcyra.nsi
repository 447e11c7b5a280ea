; The Windows installer, built by scripts/package.sh:
;   makensis -DVERSION=X.Y.Z -DDIST_DIR=... -DFILE_LIST=... -DICON=... -DOUT_FILE=... Halcyra.nsi
; DIST_DIR holds the program as installed; FILE_LIST defines the macros that
; install and remove exactly the pacers shipped, so that pacers a user added
; and the settings files the program wrote beside them stay. With
; -DSIGN_SCRIPT=scripts/sign.sh the uninstaller is signed as it is written
; into the installer, and the installer once it is complete.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include WinVer.nsh
!include "${FILE_LIST}"

!define PRODUCT "Halcyra"
!define PUBLISHER "Stillwave"
!define MAIN_WINDOW_TITLE "Halcyra  "
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define VENDOR_KEY "SOFTWARE\${PUBLISHER}"
; The program's settings key keeps its name when the version moves on.
!define SETTINGS_KEY "${VENDOR_KEY}\${PRODUCT} 3.0.5"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; Windows 10 version 1903, the first with UTF-8 as a program's own code page.
!define OLDEST_BUILD 18362

Name "${PRODUCT} ${VERSION}"
OutFile "${OUT_FILE}"
!ifdef SIGN_SCRIPT
  !uninstfinalize '"${SIGN_SCRIPT}" "%1"'
  !finalize '"${SIGN_SCRIPT}" "%1"'
!endif
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; An earlier install is upgraded where it is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Files of a running copy cannot be replaced or removed. The program is found
; by its hidden main window's title, whatever its class.
!macro RefuseWhileRunning un
  Function ${un}RefuseWhileRunning
    System::Call 'user32::FindWindowW(p 0, w "${MAIN_WINDOW_TITLE}") p .r0'
    ${If} $0 != 0
      MessageBox MB_OK|MB_ICONEXCLAMATION \
        "${PRODUCT} is running. Exit it first: right-click its icon in the notification area and choose Exit. Then run this again." \
        /SD IDOK
      SetErrorLevel 3
      Quit
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro RefuseWhileRunning ""
!insertmacro RefuseWhileRunning "un."

; The build the system really runs, whatever the installer's own manifest
; claims.
Function RefuseOlderWindows
  ${IfNot} ${AtLeastBuild} ${OLDEST_BUILD}
    MessageBox MB_OK|MB_ICONSTOP \
      "${PRODUCT} needs Windows 10 version 1903 (May 2019 Update) or later. This computer runs an older Windows, so ${PRODUCT} was not installed." \
      /SD IDOK
    SetErrorLevel 4
    Quit
  ${EndIf}
FunctionEnd

Function .onInit
  SetRegView 64
  Call RefuseOlderWindows
  Call RefuseWhileRunning
FunctionEnd

Section "${PRODUCT}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${DIST_DIR}/Halcyra.exe"
  SetOutPath "$INSTDIR\Pacers"
  !insertmacro InstallShippedPacers
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  SetShellVarContext all
  CreateShortcut "${SHORTCUT}" "$INSTDIR\Halcyra.exe"
  SetShellVarContext current

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Halcyra.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; An upgrade without the next section drops an earlier start-up entry.
  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
SectionEnd

Section "Start ${PRODUCT} with Windows (for you only)" SecStartWithWindows
  WriteRegStr HKCU "${RUN_KEY}" "${PRODUCT}" '"$INSTDIR\Halcyra.exe"'
SectionEnd

Section "un.${PRODUCT}" SecUninstallProgram
  SectionIn RO
  Delete "$INSTDIR\Halcyra.exe"
  !insertmacro RemoveShippedPacers
  Delete "$INSTDIR\Uninstall.exe"

  SetShellVarContext all
  Delete "${SHORTCUT}"
  SetShellVarContext current

  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.My settings (rate, pattern, shape and appearance)" SecRemoveSettings
  Delete "$INSTDIR\Pacers\*.ini"
  RMDir /r "$APPDATA\${PRODUCT}"
  DeleteRegKey HKLM "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKLM "${VENDOR_KEY}"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "${VENDOR_KEY}"
SectionEnd

Function un.onInit
  SetRegView 64
  Call un.RefuseWhileRunning
  ; /REMOVESETTINGS asks for the settings to go too, as the page's box does.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecRemoveSettings}
  ${EndIf}
FunctionEnd

; Folders go only when empty: what the user put there or kept stays.
Section "-un.Folders"
  RMDir "$INSTDIR\Pacers"
  RMDir "$INSTDIR"
SectionEnd
