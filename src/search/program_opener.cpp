// SPDX-License-Identifier: MIT
#include "search/program_opener.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QProcess>

#include "search/search_names.h"

namespace numbrix::search {

Q_LOGGING_CATEGORY(lcOpener, "numbrix.search.opener", QtInfoMsg)

namespace {

// A program that takes longer than this to take the query is given up on,
// and one is started instead.
constexpr int kShowTimeoutMs = 5000;

}  // namespace

ProgramOpener::ProgramOpener(QDBusConnection bus, QString programPath, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), programPath_(std::move(programPath)) {}

void ProgramOpener::open(const QString& query) {
    QDBusMessage show =
        QDBusMessage::createMethodCall(QLatin1String(kProgramService), QLatin1String(kProgramPath),
                                       QLatin1String(kProgramInterface), QStringLiteral("Show"));
    show << query;
    // Only a program that runs already: starting one is ours to do, with the
    // query on its command line.
    show.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(show, kShowTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, query] {
        watcher->deleteLater();
        const QDBusPendingReply<> reply = *watcher;
        if (!reply.isError()) {
            return;
        }
        // A program that read the query and refused it would refuse it at
        // its start as well.
        if (reply.error().type() == QDBusError::InvalidArgs) {
            qCInfo(lcOpener) << "the program refused the answer";
            return;
        }
        qCDebug(lcOpener) << "no program took the answer:" << reply.error().name();
        start(query);
    });
}

void ProgramOpener::start(const QString& query) {
    QStringList arguments;
    if (!query.isEmpty()) {
        // One argument, so that a query that starts with "-" ("-40 C in F")
        // is never read as an option of its own.
        arguments << QStringLiteral("--show=") + query;
    }
    if (!QProcess::startDetached(programPath_, arguments)) {
        qCWarning(lcOpener) << "Could not start" << programPath_;
    }
}

}  // namespace numbrix::search
