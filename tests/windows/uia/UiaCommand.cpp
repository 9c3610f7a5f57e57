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
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr LPARAM UiaRootObjectId = -25;

std::wstring environment(const wchar_t* name)
{
    wchar_t value[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

bool write(const std::wstring& path, const std::wstring& text, DWORD disposition)
{
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    const DWORD access = disposition == OPEN_ALWAYS ? FILE_APPEND_DATA : GENERIC_WRITE;
    const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool whole =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return whole;
}

std::wstring read(const std::wstring& path)
{
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file)
        return {};
    std::string bytes;
    char buffer[512];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, got);
    std::fclose(file);
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
    return text;
}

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
        return write(environment(L"LURVIK_UIA_BROWSED"), std::wstring(argv[2]) + L"\n", OPEN_ALWAYS) ? 0 : 1;
    if (argc != 1) {
        std::fputs("usage: uia_command | uia_command browse URL\n", stderr);
        return 1;
    }
    std::wstring command = read(environment(L"LURVIK_UIA_COMMAND"));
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
