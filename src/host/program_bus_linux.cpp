// SPDX-License-Identifier: MIT
#include "host/program_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QObject>
#include <QWindow>

#include <sys/stat.h>

#include <utility>

namespace numbrix::host {

Q_LOGGING_CATEGORY(lcProgramBus, "numbrix.host.bus", QtInfoMsg)

namespace {

constexpr char kName[] = "org.example.Numbrix";
constexpr char kPath[] = "/org/example/Numbrix";
constexpr char kInterface[] = "org.example.Numbrix";
// As long as the search provider waits for the program (program_opener.cpp).
constexpr int kHandOverTimeoutMs = 5000;
// RequestName's flags: none, so the name is queued for while another
// window owns it, and that window keeps it.
constexpr uint kQueueForName = 0;

// Asked for a session bus the session does not have, libdbus starts one of
// its own ("autolaunch"). A desktop session always has one, named in the
// environment or at the runtime folder's "bus".
bool sessionBusExists() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &status) == 0 &&
           S_ISSOCK(status.st_mode);
}

// Restores a minimized window, then raises and activates it. It is not shown
// again otherwise: that would undo a maximized window's state. (A desktop may
// refuse to give the keyboard to a program that was not the last one used,
// and only mark the window as wanting attention.)
void bringToFront(QWindow& window) {
    if (!window.isVisible()) {
        return;
    }
    const Qt::WindowStates states = window.windowStates();
    if (states.testFlag(Qt::WindowMinimized)) {
        window.setWindowStates(states & ~Qt::WindowMinimized);
    }
    window.raise();
    window.requestActivate();
}

}  // namespace

// The object the bus calls. Its slots are the interface: only those marked
// scriptable are exported.
class ProgramBusObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Numbrix")

public:
    explicit ProgramBusObject(QWindow& window) : window_(window) {}

    ShowRequests::Handler handler;

public slots:
    // Shows the answer to `query` in the window and brings it to the front;
    // an empty query only brings it to the front.
    Q_SCRIPTABLE void Show(const QString& query) {
        if (!handler || !handler(query)) {
            sendErrorReply(QDBusError::InvalidArgs,
                           QStringLiteral("Numbrix has no answer to show for this query"));
            return;
        }
        bringToFront(window_);
    }

private:
    QWindow& window_;
};

ProgramBus::ProgramBus(QWindow& window) : object_(std::make_unique<ProgramBusObject>(window)) {}

ProgramBus::~ProgramBus() {
    if (started_) {
        QDBusConnection::sessionBus().unregisterObject(QLatin1String(kPath));
    }
}

void ProgramBus::setHandler(Handler handler) {
    object_->handler = std::move(handler);
}

void ProgramBus::start() {
    if (started_) {
        return;
    }
    if (!sessionBusExists()) {
        qCInfo(lcProgramBus) << "no session bus: answers open in new windows only";
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcProgramBus).noquote() << "no session bus:" << bus.lastError().message();
        return;
    }
    // The object first: a call queued for the name is delivered as soon as
    // the name is ours.
    if (!bus.registerObject(QLatin1String(kPath), object_.get(),
                            QDBusConnection::ExportScriptableSlots)) {
        qCWarning(lcProgramBus) << "cannot export" << kPath;
        return;
    }
    started_ = true;
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << QString::fromLatin1(kName) << kQueueForName;
    // Not waited for: the answer only says whether this window is first.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(request), object_.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qCWarning(lcProgramBus).noquote()
                << "cannot ask for" << kName << reply.error().message();
        } else {
            qCDebug(lcProgramBus) << "asked for" << kName << "answer" << reply.value();
        }
    });
}

bool handShowRequestToRunningProgram(const QString& query) {
    if (!sessionBusExists()) {
        return false;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage show =
        QDBusMessage::createMethodCall(QLatin1String(kName), QLatin1String(kPath),
                                       QLatin1String(kInterface), QStringLiteral("Show"));
    show << query;
    // Only a program that runs already.
    show.setAutoStartService(false);
    const QDBusMessage reply = bus.call(show, QDBus::Block, kHandOverTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return true;
    }
    qCDebug(lcProgramBus).noquote() << "no running program took the query:" << reply.errorName();
    return false;
}

}  // namespace numbrix::host

#include "program_bus_linux.moc"
