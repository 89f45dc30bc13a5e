// SPDX-License-Identifier: MIT
#include "app/main/app_entry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>

#include "app/answers/answer_opener.h"
#include "app/core/host_services.h"
#include "app/main/app_fonts.h"
#include "app/main/first_frame_fonts.h"
#include "app/main/frame_loader.h"
#include "app/main/settings_startup.h"
#include "app/main/startup_sequence.h"
#include "app/paint/tinted_icon_provider.h"

namespace numbrix {

Q_LOGGING_CATEGORY(lcEntry, "numbrix.entry", QtInfoMsg)

namespace {

// Debug output reaches a Windows console in its code page, which cannot
// spell every character: characters outside ASCII are written as JSON's
// \u escapes, so the line reads back the same everywhere.
QString asciiJson(const QByteArray& json) {
    QString out;
    for (const QChar c : QString::fromUtf8(json)) {
        if (c.unicode() < 0x80) {
            out += c;
        } else {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

void logArguments(int argc, const char* const* argv) {
    QJsonArray texts;
    for (int i = 0; i < argc; ++i) {
        texts.append(QString::fromUtf8(argv[i]));
    }
    qCDebug(lcEntry).noquote() << "arguments"
                               << asciiJson(QJsonDocument(texts).toJson(QJsonDocument::Compact));
}

// What another program asks the window to show (host_services.h): an empty
// query only asks for the window; anything else must be an answer the
// desktop's search would give.
bool takeShowRequest(QQmlEngine& engine, const QString& query) {
    if (query.isEmpty()) {
        return true;
    }
    AnswerOpener* opener = AnswerOpener::of(engine);
    const bool shown = opener != nullptr && opener->open(query);
    if (!shown) {
        qCInfo(lcEntry) << "refused to show a query that has no answer";
    }
    return shown;
}

// Icons drawn at one start are read back at the next (see IconImageCache).
QString iconCacheDirectory() {
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return caches.isEmpty() ? QString() : caches + QLatin1String("/icons");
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

    // The import path must be set before anything is compiled. (The Controls
    // style, Material, is named in :/qtquickcontrols2.conf, so the library
    // does not link Qt Quick Controls: they load with the first page.)
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine->addImageProvider(QString::fromLatin1(kTintedIconProviderId),
                             new TintedIconProvider(iconCacheDirectory()));
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { flushSettingsStore(); });

    // `--show=QUERY` is shown in the frame before it is first drawn.
    const char* showQuery = showArgument(argc, argv);
    const QString firstQuery = showQuery == nullptr ? QString() : QString::fromUtf8(showQuery);
    auto* frame = new FrameLoader(*engine, *window, engine);
    runStartup(*services,
               StartupSteps{
                   .prepareFrame = [frame] { frame->startCompiling(); },
                   .openSettings = openSettingsStore,
                   .showFrame =
                       [frame, engine, firstQuery](FrameLoader::Shown shown) {
                           frame->show([engine, firstQuery, shown](const QString& failure) {
                               if (failure.isEmpty()) {
                                   takeShowRequest(*engine, firstQuery);
                               }
                               shown(failure);
                           });
                       },
               });
    if (services->showRequests != nullptr) {
        services->showRequests->setHandler(
            [engine](const QString& query) { return takeShowRequest(*engine, query); });
    }
    // The fonts are needed only when the frame is built, after the waits.
    loadAppFonts();
    loadFirstFrameFontsAhead(window->width(), frame);
    return 0;
}
