// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
//
// A stand-in for Windows' UIAutomationCore.dll, for the tests under wine,
// whose own has no notifications and says nobody listens. Loaded into the
// program in its place, it says a client listens, records every event the
// program raises, and acts for a client in another process, as a screen
// reader would through UI Automation: the client writes a command into a
// file, after the window's title, and sends the window WM_GETOBJECT, which
// reaches it here, on the program's own thread, with the window's root element.
//
// Each record is a line of tab-separated fields in the log, the first the
// milliseconds since the stand-in was loaded. Commands, each a line of
// tab-separated fields in the command file:
//   describe                   an "element" record for each element of the window
//   invoke AUTOMATION_ID       the element's Invoke pattern
//   set AUTOMATION_ID VALUE    the element's Value pattern
//   focus AUTOMATION_ID        the element takes the keyboard focus
// WM_GETOBJECT returns 1 when the command was carried out, 0 otherwise.
#include "TextFiles.h"

#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// UI Automation's types and provider interfaces, of which MinGW's headers
// lack some. Not in an anonymous namespace: nothing here implements them, so
// the compiler would take every call through them for unreachable.
namespace uia {

using PropertyId = int;
using PatternId = int;
using EventId = int;
enum NavigateDirection { Parent = 0, NextSibling = 1, PreviousSibling = 2, FirstChild = 3, LastChild = 4 };

constexpr PatternId InvokePattern = 10000;
constexpr PatternId ValuePattern = 10002;
constexpr PropertyId ControlTypeProperty = 30003;
constexpr PropertyId NameProperty = 30005;
constexpr PropertyId HasKeyboardFocusProperty = 30008;
constexpr PropertyId AutomationIdProperty = 30011;

struct UiaRect {
    double left, top, width, height;
};

struct IRawElementProviderSimple : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_ProviderOptions(int* options) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPatternProvider(PatternId pattern, IUnknown** provider) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPropertyValue(PropertyId property, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) = 0;
};

struct IRawElementProviderFragment : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment** to) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* rect) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FragmentRoot(IUnknown** root) = 0;
};

struct IInvokeProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};

struct IValueProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};

constexpr IID SimpleIid = {0xd6dd68d1, 0x86fd, 0x4332, {0x86, 0x66, 0x9a, 0xbe, 0xde, 0xa2, 0xd2, 0x4c}};
constexpr IID FragmentIid = {0xf7063da8, 0x8359, 0x439c, {0x92, 0x97, 0xbb, 0xc5, 0x29, 0x9a, 0x7d, 0x87}};
constexpr IID InvokeIid = {0x54fcb24b, 0xe18e, 0x47a2, {0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2}};
constexpr IID ValueIid = {0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};

} // namespace uia

namespace {

using namespace uia;

// Releases the interface it holds.
template <class Interface>
class Held {
public:
    Held() = default;
    explicit Held(Interface* held)
        : held_(held)
    {
    }
    Held(Held&& other) noexcept
        : held_(std::exchange(other.held_, nullptr))
    {
    }
    Held& operator=(Held&& other) noexcept
    {
        std::swap(held_, other.held_);
        return *this;
    }
    ~Held()
    {
        if (held_)
            held_->Release();
    }
    Interface* operator->() const { return held_; }
    Interface* get() const { return held_; }
    Interface** out() { return &held_; }
    explicit operator bool() const { return held_ != nullptr; }

private:
    Interface* held_ = nullptr;
};

template <class Interface>
Held<Interface> query(IUnknown* from, const IID& iid)
{
    Held<Interface> to;
    if (from)
        from->QueryInterface(iid, reinterpret_cast<void**>(to.out()));
    return to;
}

LARGE_INTEGER loadedAt;
LARGE_INTEGER ticksPerSecond;

// A field on one line: a tab, a line break and a backslash as \t, \n and \\.
std::wstring escaped(const std::wstring& field)
{
    std::wstring text;
    for (const wchar_t c : field) {
        switch (c) {
        case L'\t':
            text += L"\\t";
            break;
        case L'\n':
            text += L"\\n";
            break;
        case L'\\':
            text += L"\\\\";
            break;
        default:
            text += c;
        }
    }
    return text;
}

// Appends a record to the log.
void record(const std::vector<std::wstring>& fields)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f",
                  1000.0 * static_cast<double>(now.QuadPart - loadedAt.QuadPart)
                      / static_cast<double>(ticksPerSecond.QuadPart));
    std::wstring line = wide(stamp);
    for (const std::wstring& field : fields)
        line += L'\t' + escaped(field);
    writeText(environment(L"LURVIK_UIA_LOG"), line + L'\n', Write::Append);
}

// A value as the log shows it: text as it is, a number in decimal, a truth as 0 or 1.
std::wstring shown(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BSTR:
        return value.bstrVal ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : std::wstring();
    case VT_I4:
        return std::to_wstring(value.lVal);
    case VT_INT:
        return std::to_wstring(value.intVal);
    case VT_BOOL:
        return value.boolVal ? L"1" : L"0";
    case VT_EMPTY:
        return L"-";
    default:
        return L"?" + std::to_wstring(value.vt);
    }
}

std::wstring property(IRawElementProviderSimple* element, PropertyId id)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(id, &value)))
        return L"!";
    std::wstring text = shown(value);
    VariantClear(&value);
    return text;
}

std::wstring automationId(IRawElementProviderSimple* element)
{
    return property(element, AutomationIdProperty);
}

template <class Pattern>
Held<Pattern> pattern(IRawElementProviderSimple* element, PatternId id, const IID& iid)
{
    IUnknown* provider = nullptr;
    const HRESULT got = element->GetPatternProvider(id, &provider);
    if (got < 0)
        provider = nullptr;
    const Held<IUnknown> held(provider);
    return query<Pattern>(held.get(), iid);
}

// The element's record: its automation id, control type, name, value (or
// "-" without the Value pattern), whether it has the keyboard focus, and
// whether it can be invoked.
void describe(IRawElementProviderSimple* element, int depth)
{
    std::wstring value = L"-";
    if (auto valued = pattern<IValueProvider>(element, ValuePattern, ValueIid)) {
        BSTR text = nullptr;
        if (SUCCEEDED(valued->get_Value(&text)) && text)
            value.assign(text, SysStringLen(text));
        SysFreeString(text);
    }
    const bool invokable = static_cast<bool>(pattern<IInvokeProvider>(element, InvokePattern, InvokeIid));
    record({L"element", std::to_wstring(depth), automationId(element), property(element, ControlTypeProperty),
            property(element, NameProperty), value, property(element, HasKeyboardFocusProperty),
            invokable ? L"invoke" : L"-"});
}

// Calls visit(element, depth) for the element and everything below it, in order.
template <class Visit>
bool walk(IRawElementProviderFragment* fragment, int depth, const Visit& visit)
{
    auto simple = query<IRawElementProviderSimple>(fragment, SimpleIid);
    if (!simple || !visit(simple.get(), depth))
        return false;
    Held<IRawElementProviderFragment> child;
    fragment->Navigate(FirstChild, child.out());
    while (child) {
        if (!walk(child.get(), depth + 1, visit))
            return false;
        Held<IRawElementProviderFragment> next;
        child->Navigate(NextSibling, next.out());
        child = std::move(next);
    }
    return true;
}

// Carries out the visit on the element of that automation id; false if there is none.
template <class Act>
bool onElement(IRawElementProviderSimple* root, const std::wstring& id, const Act& act)
{
    auto fragment = query<IRawElementProviderFragment>(root, FragmentIid);
    bool found = false, done = false;
    walk(fragment.get(), 0, [&](IRawElementProviderSimple* element, int) {
        if (automationId(element) != id)
            return true;
        found = true;
        done = act(element);
        return false;
    });
    if (!found)
        record({L"failed", L"no element " + id});
    return found && done;
}

std::vector<std::wstring> readCommand()
{
    std::wstring text = readText(environment(L"LURVIK_UIA_COMMAND"));
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
        text.pop_back();
    std::vector<std::wstring> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = text.find(L'\t', start)) != std::wstring::npos; start = tab + 1)
        fields.push_back(text.substr(start, tab - start));
    fields.push_back(text.substr(start));
    // The first is the window's title, which the client has used.
    fields.erase(fields.begin());
    return fields;
}

bool carryOut(IRawElementProviderSimple* root)
{
    const std::vector<std::wstring> command = readCommand();
    if (command.empty())
        return false;
    std::vector<std::wstring> echoed{L"command"};
    echoed.insert(echoed.end(), command.begin(), command.end());
    record(echoed);
    const std::wstring& verb = command[0];
    if (verb == L"describe" && command.size() == 1) {
        auto fragment = query<IRawElementProviderFragment>(root, FragmentIid);
        return walk(fragment.get(), 0, [](IRawElementProviderSimple* element, int depth) {
            describe(element, depth);
            return true;
        });
    }
    if (verb == L"invoke" && command.size() == 2)
        return onElement(root, command[1], [&](IRawElementProviderSimple* element) {
            auto invokable = pattern<IInvokeProvider>(element, InvokePattern, InvokeIid);
            record({L"invoked", command[1]});
            return invokable && SUCCEEDED(invokable->Invoke());
        });
    if (verb == L"set" && command.size() == 3)
        return onElement(root, command[1], [&](IRawElementProviderSimple* element) {
            auto valued = pattern<IValueProvider>(element, ValuePattern, ValueIid);
            return valued && SUCCEEDED(valued->SetValue(command[2].c_str()));
        });
    if (verb == L"focus" && command.size() == 2)
        return onElement(root, command[1], [](IRawElementProviderSimple* element) {
            auto fragment = query<IRawElementProviderFragment>(element, FragmentIid);
            return fragment && SUCCEEDED(fragment->SetFocus());
        });
    record({L"failed", L"unknown command"});
    return false;
}

} // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        QueryPerformanceFrequency(&ticksPerSecond);
        QueryPerformanceCounter(&loadedAt);
    }
    return TRUE;
}

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple* root)
{
    const bool done = root && carryOut(root);
    record({done ? L"done" : L"failed"});
    return done ? 1 : 0;
}

// Only windows of their own have a host provider, and Lurvik's controls have none.
__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** host)
{
    if (!host)
        return E_INVALIDARG;
    *host = nullptr;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element, EventId id)
{
    record({L"event", std::to_wstring(id), automationId(element), property(element, NameProperty)});
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element, PropertyId id, VARIANT, VARIANT now)
{
    record({L"property", std::to_wstring(id), automationId(element), property(element, NameProperty), shown(now)});
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind, int processing, BSTR text, BSTR)
{
    record({L"notification", std::to_wstring(kind), std::to_wstring(processing), automationId(element),
            property(element, NameProperty), text ? std::wstring(text, SysStringLen(text)) : std::wstring()});
    return S_OK;
}

} // extern "C"
