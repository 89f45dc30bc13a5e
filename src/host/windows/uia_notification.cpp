// SPDX-License-Identifier: MIT
#include "host/windows/uia_notification.h"

#include <oleauto.h>
#include <unknwn.h>

namespace numbrix::windows {
namespace {

// The functions and values of uiautomationcoreapi.h as its documentation
// gives them. MinGW-w64's header predates notifications and does not compile
// as C++ (a parameter named "new"). The provider is only passed on and
// released, so it is held as the IUnknown it derives from.
constexpr int kNotificationKindOther = 4;
constexpr int kNotificationProcessingMostRecent = 3;

using ClientsAreListening = BOOL(WINAPI*)();
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

struct UiaFunctions {
    ClientsAreListening clientsAreListening = nullptr;
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseNotificationEvent raiseNotificationEvent = nullptr;
};

template <class Function>
Function lookUp(HMODULE module, const char* name) {
    // GetProcAddress returns a generic function pointer; each is cast to
    // the signature the documentation gives.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

const UiaFunctions& uiaFunctions() {
    static const UiaFunctions functions = [] {
        UiaFunctions found;
        const HMODULE module =
            ::LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (module != nullptr) {
            found.clientsAreListening =
                lookUp<ClientsAreListening>(module, "UiaClientsAreListening");
            found.hostProviderFromHwnd =
                lookUp<HostProviderFromHwnd>(module, "UiaHostProviderFromHwnd");
            found.raiseNotificationEvent =
                lookUp<RaiseNotificationEvent>(module, "UiaRaiseNotificationEvent");
        }
        return found;
    }();
    return functions;
}

// A BSTR freed when it goes out of scope.
class OwnedBstr {
public:
    explicit OwnedBstr(const std::wstring& text)
        : text_(::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~OwnedBstr() { ::SysFreeString(text_); }
    OwnedBstr(const OwnedBstr&) = delete;
    OwnedBstr& operator=(const OwnedBstr&) = delete;
    BSTR get() const { return text_; }

private:
    BSTR text_;
};

}  // namespace

bool raiseUiaNotification(HWND window, const std::wstring& text) {
    const UiaFunctions& uia = uiaFunctions();
    if (window == nullptr || text.empty() || text.size() > 0xffff ||
        uia.clientsAreListening == nullptr || uia.hostProviderFromHwnd == nullptr ||
        uia.raiseNotificationEvent == nullptr || !uia.clientsAreListening()) {
        return false;
    }
    IUnknown* provider = nullptr;
    if (FAILED(uia.hostProviderFromHwnd(window, &provider)) || provider == nullptr) {
        return false;
    }
    const OwnedBstr display(text);
    // One activity for every announcement: readers drop a pending one of
    // the same activity for the newest (MostRecent).
    const OwnedBstr activity(L"numbrix.announcement");
    const HRESULT raised = display.get() == nullptr || activity.get() == nullptr
                               ? E_OUTOFMEMORY
                               : uia.raiseNotificationEvent(provider, kNotificationKindOther,
                                                            kNotificationProcessingMostRecent,
                                                            display.get(), activity.get());
    provider->Release();
    return SUCCEEDED(raised);
}

}  // namespace numbrix::windows
