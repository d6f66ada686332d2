; The Windows installer: installs the program's folder for the current user
; without administrator rights, or for all users when run as administrator;
; a Start-menu entry, an entry in "Apps and features" and an uninstaller that
; removes everything it installed.  /S installs or uninstalls silently.
;
; make-installer.sh passes VERSION, FOLDER (the program folder), ICON, VENDOR,
; OUTFILE and FILE_LIST (what the uninstaller deletes).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include LogicLib.nsh

; The installer's own texts in the program's languages, English first and
; the default; NSIS shows the one of Windows' display language.  NSIS has a
; language file for each of the program's languages.
!macro LANGUAGE NAME
  LoadLanguageFile "${NSISDIR}/Contrib/Language files/${NAME}.nlf"
!macroend
!insertmacro LANGUAGE English
!insertmacro LANGUAGE Arabic
!insertmacro LANGUAGE German
!insertmacro LANGUAGE Spanish
!insertmacro LANGUAGE French
!insertmacro LANGUAGE Hindi
!insertmacro LANGUAGE Indonesian
!insertmacro LANGUAGE Italian
!insertmacro LANGUAGE Japanese
!insertmacro LANGUAGE Korean
!insertmacro LANGUAGE Dutch
!insertmacro LANGUAGE Polish
!insertmacro LANGUAGE PortugueseBR
!insertmacro LANGUAGE Turkish
!insertmacro LANGUAGE Ukrainian
!insertmacro LANGUAGE Vietnamese
!insertmacro LANGUAGE SimpChinese

!define NAME "Rollwheel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
LicenseData "${FOLDER}/LICENSE.txt"
ShowInstDetails show
ShowUninstDetails show

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} setup"
VIAddVersionKey "CompanyName" "${VENDOR}"
VIAddVersionKey "LegalCopyright" "${VENDOR}"

; All users (Program Files, the machine's registry and Start menu) when the
; installer runs as administrator, the current user otherwise.
Function .onInit
  SetRegView 64
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    SetShellVarContext all
    StrCpy $INSTDIR "$PROGRAMFILES64\${NAME}"
  ${Else}
    SetShellVarContext current
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${NAME}"
  ${EndIf}
FunctionEnd

Section "${NAME}"
  SetOutPath "$INSTDIR"
  File /r "${FOLDER}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\rollwheel.exe" "" "$INSTDIR\rollwheel.exe" 0
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\rollwheel.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The uninstaller works on the registry and Start menu the installation
; used: the machine's when the machine's entry names this folder.
Function un.onInit
  SetRegView 64
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; Only the folder's own files: a folder chosen by the user may hold others.
  !include "${FILE_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
