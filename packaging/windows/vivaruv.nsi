# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows installer, made by scripts/windows.sh with
#   makensis -DVERSION=1.2.4 -DFILES=<folder of the lists> -DICON=<vivaruv.ico> \
#            -DLICENCE=<GPL text> -DOUTFILE=<setup.exe> vivaruv.nsi
# FILES holds install-files.nsh and uninstall-files.nsh, which name every file and folder of the
# program, so that the uninstaller removes exactly what was installed, languages.nsh, the
# languages of its pages, and settings-entry.nsh, the name of the settings window's Start menu entry
# in each of them.

Unicode true
# A 64-bit installer for a 64-bit program; its stub also runs where only 64-bit Windows programs do.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vivaruv"

Name "Vivaruv"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Vivaruv"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Vivaruv ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Vivaruv"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Vivaruv ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "The Vivaruv developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "2026 The Vivaruv developers, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\vivaruv.exe"

!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

# The installer speaks the program's languages; Windows' display language chooses among them.
!include "${FILES}\languages.nsh"
!include "${FILES}\settings-entry.nsh"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Vivaruv needs a 64-bit Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    # For every user of the computer: the Start menu entry and the list of installed programs.
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Vivaruv"
    SectionIn RO
    !include "${FILES}\install-files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Vivaruv.lnk" "$INSTDIR\vivaruv.exe" "" "$INSTDIR\vivaruv.exe" 0
    # The teacher's and parent's way to the settings window, named in the installer's language; the
    # uninstaller, which may speak another, finds it by the name kept with the program's entry.
    CreateShortcut "$SMPROGRAMS\Vivaruv - $(SettingsEntry).lnk" "$INSTDIR\vivaruv.exe" "--settings" \
        "$INSTDIR\vivaruv.exe" 0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "SettingsEntry" "$SMPROGRAMS\Vivaruv - $(SettingsEntry).lnk"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Vivaruv"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vivaruv.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Vivaruv developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Vivaruv.lnk"
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "SettingsEntry"
    ${If} $0 != ""
        Delete "$0"
    ${EndIf}
    !include "${FILES}\uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    # Only an empty folder goes: anything the user put there stays.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
