// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace numbrix {

// The host services as QML sees them: the connectivity notices for the
// offline snackbar, links through the URL launcher, whether web pages can be
// shown inside the window.
class QmlHost : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Host)
    QML_SINGLETON
    Q_PROPERTY(bool webViewAvailable READ webViewAvailable CONSTANT)

public:
    using QObject::QObject;

    bool webViewAvailable() const;

    Q_INVOKABLE bool launchUrl(const QUrl& url) const;
    // Call before creating a WebView; false when web pages cannot be shown.
    Q_INVOKABLE bool prepareWebView() const;

    // Starts listening to connectivity changes; later calls do nothing.
    Q_INVOKABLE void watchConnectivity();

signals:
    void connectionKindsChanged(const QStringList& kinds);
    // A change whose kinds contain "none": the machine went offline.
    void wentOffline();

private:
    bool watching_ = false;
};

}  // namespace numbrix
