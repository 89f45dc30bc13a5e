// SPDX-License-Identifier: MIT
#include "host/web_view_installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QQmlEngine>

#include <algorithm>

namespace numbrix::host {
namespace {

// Judges from files alone whether a web view could work, without loading any of its parts.
// findWebViewInstallation() gathers the places to look from the engine, the application and the
// environment; missingWebViewPiece() then checks them in a fixed order and names the first piece
// that is absent. An empty result means nothing is missing.
bool anyHasFile(const QStringList& folders, const QString& relativePath) {
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + relativePath)) {
            return true;
        }
    }
    return false;
}

// The file names of the web view backends found in the plugin paths.
QStringList webViewBackends(const QStringList& pluginPaths) {
    QStringList backends;
    for (const QString& folder : pluginPaths) {
        const QDir dir(folder + QLatin1String("/webview"));
        // A folder that does not exist lists no files, so plugin paths without a webview folder
        // add nothing.
        backends += dir.entryList(QDir::Files);
    }
    return backends;
}

}  // namespace

// Call once the application object exists: applicationDirPath() has no answer before that.
WebViewInstallation findWebViewInstallation(const QQmlEngine& engine) {
    WebViewInstallation installation;
    for (QString path : engine.importPathList()) {
        if (path.startsWith(QLatin1String("qrc:"))) {
            // QFileInfo finds resources only under the ":/" form, so an unconverted path would
            // never match.
            path.remove(0, 3);  // "qrc:/x" is the resource path ":/x"
        }
        installation.qmlImportPaths.push_back(path);
    }
    installation.pluginPaths = QCoreApplication::libraryPaths();
#ifdef Q_OS_WIN
    const QStringList helperNames = {QStringLiteral("QtWebEngineProcess.exe"),
                                     QStringLiteral("QtWebEngineProcessd.exe")};
#else
    const QStringList helperNames = {QStringLiteral("QtWebEngineProcess")};
#endif
    // The engine's own rule: the variable alone when set, else Qt's
    // executables folder, then the program's own.
    const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!fromEnvironment.isEmpty()) {
        installation.helperProcessCandidates = {fromEnvironment};
    } else {
        // Two folders with one name each give two candidates, or four on Windows, where each
        // folder is tried with both names.
        for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath),
                                      QCoreApplication::applicationDirPath()}) {
            for (const QString& name : helperNames) {
                installation.helperProcessCandidates.push_back(folder + QLatin1Char('/') + name);
            }
        }
    }
    return installation;
}

QString missingWebViewPiece(const WebViewInstallation& installation) {
    if (!anyHasFile(installation.qmlImportPaths, QStringLiteral("QtWebView/qmldir"))) {
        return QStringLiteral("no QtWebView QML module");
    }
    const QStringList backends = webViewBackends(installation.pluginPaths);
    if (backends.isEmpty()) {
        return QStringLiteral("no web view plugin");
    }
    // One other backend is enough to make this false: a webengine file beside a different plugin
    // skips the checks below. all_of is true for an empty list, so the empty case has to be
    // answered first.
    const bool onlyWebEngine = std::all_of(backends.begin(), backends.end(), [](const QString& n) {
        return n.contains(QLatin1String("webengine"), Qt::CaseInsensitive);
    });
    if (!onlyWebEngine) {
        return {};  // a backend of the platform's own, which needs nothing more
    }
    if (!anyHasFile(installation.qmlImportPaths, QStringLiteral("QtWebEngine/qmldir"))) {
        return QStringLiteral("no QtWebEngine QML module");
    }
    // Being present is not enough here: a helper without execute permission counts as missing.
    const bool helperFound = std::any_of(
        installation.helperProcessCandidates.begin(), installation.helperProcessCandidates.end(),
        [](const QString& path) { return QFileInfo(path).isExecutable(); });
    if (!helperFound) {
        return QStringLiteral("no QtWebEngineProcess");
    }
    return {};
}

}  // namespace numbrix::host
