// SPDX-License-Identifier: MIT
// numbrix-search-provider: the desktop's search asks it for answers over the
// session bus, which starts it on demand; it ends itself when idle.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDir>
#include <QLoggingCategory>
#include <QVariantMap>

#include "search/gnome_search_provider.h"
#include "search/idle_exit.h"
#include "search/krunner_runner.h"
#include "search/program_opener.h"
#include "search/search_names.h"

namespace {

Q_LOGGING_CATEGORY(lcProvider, "numbrix.search", QtInfoMsg)

// How long the provider stays without a call: long enough for a search session.
constexpr int kDefaultIdleMs = 30000;

int idleMs() {
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("NUMBRIX_SEARCH_IDLE_MS", &ok);
    return ok && fromEnvironment > 0 ? fromEnvironment : kDefaultIdleMs;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace numbrix::search;
    QCoreApplication application(argc, argv);
    qDBusRegisterMetaType<QList<QVariantMap>>();
    KRunnerRunner::registerTypes();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCWarning(lcProvider) << "No session bus:" << bus.lastError().message();
        return 1;
    }
    IdleExit idle(idleMs());
    ProgramOpener opener(
        bus, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quantora")));
    QObject gnomeObject;
    new GnomeSearchProvider(&gnomeObject, opener, idle);
    QObject krunnerObject;
    new KRunnerRunner(&krunnerObject, opener, idle);
    // The objects first: calls queued for the name are delivered as soon as
    // it is ours.
    if (!bus.registerObject(QLatin1String(kGnomePath), &gnomeObject,
                            QDBusConnection::ExportAdaptors) ||
        !bus.registerObject(QLatin1String(kKRunnerPath), &krunnerObject,
                            QDBusConnection::ExportAdaptors)) {
        qCWarning(lcProvider) << "Could not register the provider's objects";
        return 1;
    }
    if (!bus.registerService(QLatin1String(kServiceName))) {
        qCWarning(lcProvider) << "Could not own" << kServiceName << "(running already?)";
        return 1;
    }
    return application.exec();
}
