// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace numbrix {

// The configured addresses as the pages show and open them:
// AppLinks.supportEmail, AppLinks.openWebsite().
class AppLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString website READ website CONSTANT)
    Q_PROPERTY(QString privacyPolicy READ privacyPolicy CONSTANT)
    Q_PROPERTY(QString terms READ terms CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)

public:
    using QObject::QObject;

    static QString website();
    static QString privacyPolicy();
    static QString terms();
    static QString supportEmail();

    // Through the host's URL launcher; false when nothing was opened.
    Q_INVOKABLE bool openWebsite() const;
    Q_INVOKABLE bool writeToSupport() const;
    // A legal page's address, where the window cannot show it.
    Q_INVOKABLE bool openInBrowser(const QString& address) const;
};

}  // namespace numbrix
