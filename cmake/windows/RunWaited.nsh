; ${RunWaited} VERB FILE PARAMETERS HANDLE STATUS
; Runs FILE with PARAMETERS through ShellExecuteExW with VERB ("runas" asks
; for administrator rights) and waits for it to end. HANDLE is then the
; process handle it had, 0 if it did not start (refused, say), and STATUS
; its exit status. Uses $R8 and $R9.
!ifndef RUN_WAITED_NSH
!define RUN_WAITED_NSH

; SHELLEXECUTEINFOW as Windows lays it out: each member at its natural
; alignment. The System plug-in packs members without padding, so on 64-bit
; Windows the 4 bytes after nShow and after dwHotKey are spelled out; "&l4"
; then sets cbSize to what the members add up to, 112 bytes (60 on 32-bit).
!if ${NSIS_PTR_SIZE} > 4
    !define /redef RUN_WAITED_PAD "i,"
!else
    !define /redef RUN_WAITED_PAD ""
!endif
; cbSize, fMask, hwnd, lpVerb, lpFile, lpParameters, lpDirectory, nShow,
; hInstApp, lpIDList, lpClass, hkeyClass, dwHotKey, hIcon, hProcess.
!define RUN_WAITED_LAYOUT "i, i, p, p, p, p, p, i, ${RUN_WAITED_PAD} p, p, p, p, i, ${RUN_WAITED_PAD} p"

!macro RunWaited VERB FILE PARAMETERS HANDLE STATUS
    ; SEE_MASK_NOCLOSEPROCESS keeps the process handle for the wait. The
    ; parameters go by register: quotes in them would end a literal.
    StrCpy $R9 "${PARAMETERS}"
    System::Call '*(&l4, i 0x40, p $HWNDPARENT, w "${VERB}", w "${FILE}", w R9, p 0, i 1, ${RUN_WAITED_PAD} p, p, p, p, i, ${RUN_WAITED_PAD} p, p) p .R8'
    System::Call 'shell32::ShellExecuteExW(p R8) i .R9'
    StrCpy ${HANDLE} 0
    StrCpy ${STATUS} ""
    ${If} $R9 <> 0
        System::Call '*$R8(${RUN_WAITED_LAYOUT}, p .R9)'
        StrCpy ${HANDLE} $R9
        ${If} $R9 <> 0
            System::Call 'kernel32::WaitForSingleObject(p ${HANDLE}, i -1)'
            System::Call 'kernel32::GetExitCodeProcess(p ${HANDLE}, *i .R9)'
            StrCpy ${STATUS} $R9
            System::Call 'kernel32::CloseHandle(p ${HANDLE})'
        ${EndIf}
    ${EndIf}
    System::Free $R8
!macroend
!define RunWaited "!insertmacro RunWaited"

!endif
