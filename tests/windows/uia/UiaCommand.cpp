// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
//
// The client's hands in the tests under wine, where the UI Automation
// stand-in acts for it inside the program.
//   uia_command             carries out the command in the file LURVIK_UIA_COMMAND:
//                           a window's title, then the stand-in's command (its
//                           fields tab-separated), or "key tab" to press Tab there
//   uia_command browse URL  the browser: adds the address to LURVIK_UIA_BROWSED
// The command is in a file, in UTF-8, because wine reads a command line in
// the locale's encoding. Exits 0 when it was done, 1 when not, 2 when the
// window did not appear.
#include "TextFiles.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

using namespace uia;

constexpr LPARAM UiaRootObjectId = -25;

HWND windowTitled(const std::wstring& title)
{
    for (int tries = 0; tries < 100; ++tries) {
        if (const HWND window = FindWindowW(nullptr, title.c_str()))
            return window;
        Sleep(100);
    }
    return nullptr;
}

bool pressTab(HWND window)
{
    SetForegroundWindow(window);
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_TAB;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    return SendInput(2, keys, sizeof(INPUT)) == 2;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 3 && std::wstring(argv[1]) == L"browse")
        return writeText(environment(L"LURVIK_UIA_BROWSED"), std::wstring(argv[2]) + L"\n", Write::Append) ? 0 : 1;
    if (argc != 1) {
        std::fputs("usage: uia_command | uia_command browse URL\n", stderr);
        return 1;
    }
    const std::wstring command = readText(environment(L"LURVIK_UIA_COMMAND"));
    const std::size_t tab = command.find(L'\t');
    if (tab == std::wstring::npos) {
        std::fputs("uia_command: no command in LURVIK_UIA_COMMAND\n", stderr);
        return 1;
    }
    const HWND window = windowTitled(command.substr(0, tab));
    if (!window) {
        std::fprintf(stderr, "uia_command: no window titled %ls\n", command.substr(0, tab).c_str());
        return 2;
    }
    if (command.compare(tab + 1, std::wstring::npos, L"key\ttab\n") == 0)
        return pressTab(window) ? 0 : 1;
    return SendMessageW(window, WM_GETOBJECT, 0, UiaRootObjectId) == 1 ? 0 : 1;
}
