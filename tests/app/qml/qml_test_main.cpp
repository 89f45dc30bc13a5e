// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "app/core/host_services.h"
#include "app/core/settings_access.h"
#include "app/main/app_fonts.h"
#include "app/paint/tinted_icon_provider.h"
#include "app/view/settings/web_view_controller.h"
#include "fake_connectivity.h"
#include "fake_links.h"
#include "fake_settings.h"

namespace {

class Setup : public QObject {
    Q_OBJECT
public:
    ~Setup() override {
        // The destructor's body runs before the members are destroyed, so the store and the
        // factory are uninstalled while the fakes they refer to still exist.
        numbrix::setSettingsStore(nullptr);
        numbrix::installWebViewControllerFactory({});
    }

public slots:
    void applicationAvailable() {
        numbrix::loadAppFonts();
        numbrix::HostServices services;
        services.connectivity = &connectivity_;
        services.urlLauncher = &launcher_;
        numbrix::installHostServices(services);
        numbrix::installWebViewControllerFactory(webView_.factory());
        numbrix::setSettingsStore(&settings_);
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        // Each test file has an engine of its own, and the next file's event
        // loop runs after it is gone. Items a Repeater made are deleted later
        // (deleteLater) when their screen goes with the engine; where timers
        // are served before deferred deletes (Windows), a key ripple still
        // animating would write to an item whose engine is gone. They are
        // deleted as soon as the engine is.
        QObject::connect(engine, &QObject::destroyed, [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QString::fromLatin1(numbrix::kTintedIconProviderId),
                                 new numbrix::TintedIconProvider);
        engine->rootContext()->setContextProperty(QStringLiteral("fakeConnectivity"),
                                                  &connectivity_);
        engine->rootContext()->setContextProperty(QStringLiteral("fakeSettings"), &settings_);
        engine->rootContext()->setContextProperty(QStringLiteral("fakeLauncher"), &launcher_);
        engine->rootContext()->setContextProperty(QStringLiteral("fakeWebView"), &webView_);
    }

private:
    numbrix::test::FakeConnectivity connectivity_;
    numbrix::test::FakeSettings settings_;
    numbrix::test::FakeLauncher launcher_;
    numbrix::test::FakeWebViewBridge webView_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(app_qml_tests, Setup)

#include "qml_test_main.moc"
