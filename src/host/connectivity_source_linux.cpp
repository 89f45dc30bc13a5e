// SPDX-License-Identifier: MIT
// Linux: NetworkManager over D-Bus. Qt's network information would load
// every backend plugin it finds (the glib one pulls in GIO and its modules)
// to pick one; this asks the one service that desktops run, asynchronously.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QObject>
#include <QVariantMap>

#include "host/connectivity_kinds.h"
#include "host/connectivity_source.h"

namespace numbrix::host {
namespace {

// Reads NetworkManager's state and primary connection type and reports them as connection kinds.
// start() subscribes to property changes, then fetches the current properties without waiting for
// the reply. The reply and the later signals both pass through take(), which stores the values,
// and kinds(), which translates them. The stored pair is shared by both paths because a signal may
// carry just one of the two.
Q_LOGGING_CATEGORY(lcConnectivity, "numbrix.host.connectivity", QtInfoMsg)

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// moc requires QObject to be the first base class.
class NetworkManagerSource final : public QObject, public ConnectivitySource {
    Q_OBJECT
public:
    void start(Answer answer, Changed changed) override {
        changed_ = std::move(changed);
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected()) {
            qCInfo(lcConnectivity) << "no system bus, so no connectivity information";
            answer(std::nullopt);
            return;
        }
        // Subscribed before GetAll is sent, so a change made while the reply is on its way is not
        // missed. The slot is looked up by this text at run time: a change to its parameter types
        // must be repeated here.
        bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        QDBusMessage getAll =
            QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("GetAll"));
        getAll << kInterface;
        // Owned by this source, so destroying the source also drops a pending call and its answer.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(getAll), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, answer = std::move(answer)](QDBusPendingCallWatcher* call) {
                    // The watcher is still emitting its signal here, so its deletion has to wait
                    // for the event loop.
                    call->deleteLater();
                    const QDBusPendingReply<QVariantMap> reply = *call;
                    if (reply.isError()) {
                        qCInfo(lcConnectivity).noquote()
                            << "NetworkManager does not answer:" << reply.error().message();
                        answer(std::nullopt);
                        return;
                    }
                    take(reply.value());
                    answer(kinds());
                });
    }

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        // The order matters: properties of another interface must not reach take(), while relevant
        // ones are stored even when there is no callback to tell.
        if (interface != kInterface || !take(changed) || !changed_) {
            return;
        }
        if (const std::optional<QStringList> now = kinds()) {
            changed_(*now);
        }
    }

private:
    // True when the state or the primary connection's type was among them.
    bool take(const QVariantMap& properties) {
        // A property missing from the map keeps its earlier value: a signal with only "State"
        // updates state_, leaves primaryType_ alone and returns true.
        bool relevant = false;
        if (const auto it = properties.find(QStringLiteral("State")); it != properties.end()) {
            state_ = it->toUInt();
            relevant = true;
        }
        if (const auto it = properties.find(QStringLiteral("PrimaryConnectionType"));
            it != properties.end()) {
            primaryType_ = it->toString();
            relevant = true;
        }
        return relevant;
    }
    std::optional<QStringList> kinds() const { return networkManagerKinds(state_, primaryType_); }

    Changed changed_;
    unsigned state_ = 0;
    QString primaryType_;
};

}  // namespace

std::unique_ptr<ConnectivitySource> makePlatformConnectivitySource() {
    return std::make_unique<NetworkManagerSource>();
}

}  // namespace numbrix::host

#include "connectivity_source_linux.moc"
