// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace numbrix {

// The platform services the host provides to the application. The host
// implements them with Qt; tests install fakes.

// The top-level window, which belongs to the host.
class WindowControl {
public:
    virtual ~WindowControl() = default;
    virtual void setWindowTitle(const QString& title) = 0;
    // Logical pixels; the window is kept at least this large from then on.
    virtual void setWindowMinimumSize(double width, double height) = 0;
    // The window's content is complete: the host may show it.
    virtual void revealWindow() = 0;
    // Start-up cannot go on: the host reports `message` and ends the process.
    virtual void startupFailed(const QString& message) = 0;
};

// Connection kinds are texts such as "wifi", "ethernet", "mobile", "other";
// "none" means the machine is offline. A plain interface (no QObject), so the
// host and the application library never share a meta-object across the
// library boundary.
class ConnectivityMonitor {
public:
    using Kinds = QStringList;
    using QueryDone = std::function<void(std::optional<Kinds> kinds)>;
    using Listener = std::function<void(const Kinds& kinds)>;

    virtual ~ConnectivityMonitor() = default;
    // Answers on the UI thread; nothing when the query itself failed (no
    // monitoring backend on this machine).
    virtual void queryConnectionKinds(QueryDone done) = 0;
    // `listener` hears every later change, on the UI thread, for the rest
    // of the run.
    virtual void subscribe(Listener listener) = 0;
};

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Opens the address in the default browser; false when that failed.
    virtual bool launchUrl(const QUrl& url) = 0;
};

class WebViewSupport {
public:
    virtual ~WebViewSupport() = default;
    // Whether the platform can show web pages inside the window at all.
    virtual bool isAvailable() const = 0;
    // Makes the web engine ready. A page calls it before it creates its first
    // web view, so the engine costs nothing until a web page is opened.
    // Returns isAvailable().
    virtual bool prepare() = 0;
};

// Speaks a short text through the platform's screen reader interface, for
// a host whose Qt cannot (Qt for Windows without accessibility: UI
// Automation notification events). Without one the application uses Qt's
// accessibility bridge (see Announcer).
class ScreenReaderAnnouncer {
public:
    virtual ~ScreenReaderAnnouncer() = default;
    // `text` replaces whatever the previous call asked to be said.
    virtual void announce(const QString& text) = 0;
};

// Requests from other programs to show an answer in the window: the desktop's
// search, or a second start of the program with `--show=QUERY`. The host
// takes them where the platform offers a way (the session bus on Linux) and
// brings the window to the front for each request the handler takes; where
// there is none it registers no such service.
class ShowRequests {
public:
    // Takes a query, untrusted text from another program, and says whether
    // it showed it; false leaves the window as it was. An empty query only
    // asks for the window.
    using Handler = std::function<bool(const QString& query)>;

    virtual ~ShowRequests() = default;
    // `handler` answers every request from then on, on the UI thread; until
    // it is set, requests are refused.
    virtual void setHandler(Handler handler) = 0;
};

// Everything the host registered, in registration order.
struct HostServices {
    ConnectivityMonitor* connectivity = nullptr;
    UrlLauncher* urlLauncher = nullptr;
    WebViewSupport* webView = nullptr;
    WindowControl* window = nullptr;
    ShowRequests* showRequests = nullptr;
    ScreenReaderAnnouncer* announcer = nullptr;
};

// The services the screens and controllers use. The entry point installs the
// host's; until then every service is missing (nullptr).
const HostServices& hostServices();
void installHostServices(const HostServices& services);

}  // namespace numbrix
