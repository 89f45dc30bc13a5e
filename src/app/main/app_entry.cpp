// SPDX-License-Identifier: MIT
#include "main/app_entry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include "core/host_services.h"
#include "main/app_fonts.h"
#include "main/settings_startup.h"
#include "main/startup_sequence.h"

namespace numbrix {

Q_LOGGING_CATEGORY(lcEntry, "numbrix.entry", QtInfoMsg)

namespace {

constexpr const char* kFrameUrl = "qrc:/qt/qml/Numbrix/main/MyApp.qml";

// Builds the frame inside the host's window; an empty text on success.
QString showFrame(QQmlEngine* engine, QQuickWindow* window) {
    QQmlComponent component(engine, QUrl(QString::fromLatin1(kFrameUrl)));
    if (component.isError()) {
        return component.errorString();
    }
    QObject* object = component.beginCreate(engine->rootContext());
    auto* frame = qobject_cast<QQuickItem*>(object);
    if (frame == nullptr) {
        delete object;
        return component.isError() ? component.errorString()
                                   : QStringLiteral("the frame is not a visual item");
    }
    // The window's content item owns the frame, so it goes with the window.
    frame->setParent(window->contentItem());
    frame->setParentItem(window->contentItem());
    component.completeCreate();
    frame->forceActiveFocus();
    return {};
}

void logArguments(int argc, const char* const* argv) {
    QJsonArray texts;
    for (int i = 0; i < argc; ++i) {
        texts.append(QString::fromUtf8(argv[i]));
    }
    qCDebug(lcEntry).noquote() << "arguments"
                               << QString::fromUtf8(
                                      QJsonDocument(texts).toJson(QJsonDocument::Compact));
}

}  // namespace

}  // namespace numbrix

extern "C" int numbrixAppEntry(const numbrix::HostServices* services, QQmlEngine* engine,
                               QQuickWindow* window, int argc, const char* const* argv) {
    using namespace numbrix;
    if (services == nullptr || engine == nullptr || window == nullptr || argc < 0 ||
        (argc > 0 && argv == nullptr)) {
        qCCritical(lcEntry) << "the host passed no engine, window or services";
        return 1;
    }
    installHostServices(*services);
    logArguments(argc, argv);

    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadAppFonts();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { flushSettingsStore(); });

    runStartup(*services, StartupSteps{
                              .openSettings = openSettingsStore,
                              .showFrame = [engine, window] { return showFrame(engine, window); },
                          });
    return 0;
}
