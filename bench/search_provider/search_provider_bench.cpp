// SPDX-License-Identifier: MIT
// How long the desktop's search waits for an answer: each query sent to
// numbrix-search-provider over a private session bus (dbus-daemon, which
// starts the provider from the build tree's service file), the time from the
// call to its reply, against the same provider's empty reply to
// org.freedesktop.DBus.Peer.Ping measured in between, round by round. The
// difference is the time the answer took once the query had arrived; the
// goal is under 10 ms. The answers are also timed in this process, without
// the bus. Other programs load the machine: read the medians and the ratios.
//
// usage: search_provider_bench [ROUNDS]
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <csignal>

#include "app/answers/answer.h"

namespace {

constexpr char kService[] = "org.example.Numbrix.SearchProvider";
constexpr char kGnomePath[] = "/org/example/Numbrix/SearchProvider";
constexpr char kGnome[] = "org.gnome.Shell.SearchProvider2";
constexpr char kKRunnerPath[] = "/org/example/Numbrix/KRunner";
constexpr char kKRunner[] = "org.kde.krunner1";
constexpr double kBudgetMs = 10.0;

struct Case {
    std::string name;
    QString query;
};

std::vector<Case> cases() {
    return {
        {"calculation 12*3+4", QStringLiteral("12*3+4")},
        {"length 5 km to miles", QStringLiteral("5 km to miles")},
        {"temperature 100 °F in C", QStringLiteral("100 °F in C")},
        {"data 1 GB in MB", QStringLiteral("1 GB in MB")},
        {"currency 100 USD in EUR", QStringLiteral("100 USD in EUR")},
        {"number ff hex in dec", QStringLiteral("ff hex in dec")},
        {"none: hello", QStringLiteral("hello")},
        {"none: 555-1234", QStringLiteral("555-1234")},
        {"hostile: 100000 digits", QString(100000, u'1')},
        {"hostile: deep parentheses", QString(50000, u'(') + u'1' + QString(49999, u')')},
    };
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double maximum(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// The milliseconds a blocking call takes from sending to its reply.
double timedCall(QDBusConnection& bus, const QDBusMessage& message) {
    QElapsedTimer timer;
    timer.start();
    const QDBusMessage reply = bus.call(message, QDBus::Block, 5000);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "call failed: %s\n", qPrintable(reply.errorMessage()));
        std::exit(1);
    }
    return ms;
}

QDBusMessage gnomeCall(const char* method, const QVariantList& arguments) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kGnomePath),
                                       QLatin1String(kGnome), QLatin1String(method));
    message.setArguments(arguments);
    return message;
}

QDBusMessage krunnerMatch(const QString& query) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kKRunnerPath),
                                       QLatin1String(kKRunner), QStringLiteral("Match"));
    message << query;
    return message;
}

QDBusMessage ping() {
    return QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kGnomePath),
                                          QStringLiteral("org.freedesktop.DBus.Peer"),
                                          QStringLiteral("Ping"));
}

// What GNOME Shell asks for a query: its result set, then the result's texts.
QDBusMessage resultSet(const QString& query) {
    return gnomeCall("GetInitialResultSet", {query.split(u' ')});
}
QDBusMessage resultMetas(const QString& query) {
    return gnomeCall("GetResultMetas", {QStringList{query}});
}

struct PrivateBus {
    QString address;
    qint64 pid = 0;

    bool start() {
        QProcess daemon;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(NUMBRIX_BUILD_SHARE));
        daemon.setProcessEnvironment(env);
        daemon.start(QStringLiteral("dbus-daemon"),
                     {"--session", "--fork", "--print-address=1", "--print-pid=1"});
        if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0) {
            return false;
        }
        const QStringList lines =
            QString::fromUtf8(daemon.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        if (lines.size() < 2) {
            return false;
        }
        address = lines[0].trimmed();
        pid = lines[1].trimmed().toLongLong();
        return true;
    }
    ~PrivateBus() {
        if (pid > 0) {
            ::kill(static_cast<pid_t>(pid), SIGTERM);
        }
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::clamp(std::atoi(argv[1]), 5, 10000) : 200;
    PrivateBus busProcess;
    if (!busProcess.start()) {
        std::fprintf(stderr, "could not start dbus-daemon\n");
        return 1;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(busProcess.address, QStringLiteral("b"));
    if (!bus.isConnected()) {
        std::fprintf(stderr, "could not connect to the private bus\n");
        return 1;
    }

    // The first search: the bus starts the provider, which answers.
    const double firstMs = timedCall(bus, resultSet(QStringLiteral("1+1")));
    const double firstPingMs = timedCall(bus, ping());

    const std::vector<Case> all = cases();
    std::vector<double> pings;
    std::vector<std::vector<double>> gnome(all.size());
    std::vector<std::vector<double>> krunner(all.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            pings.push_back(timedCall(bus, ping()));
            gnome[i].push_back(timedCall(bus, resultSet(all[i].query)) +
                               timedCall(bus, resultMetas(all[i].query)));
            krunner[i].push_back(timedCall(bus, krunnerMatch(all[i].query)));
        }
    }
    // The same answers in this process, without the bus.
    std::vector<std::vector<double>> direct(all.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            const auto answer = numbrix::answers::answerQuery(all[i].query);
            direct[i].push_back(timer.nsecsElapsed() / 1e6);
            if (answer.has_value() != (i < 6)) {
                std::fprintf(stderr, "unexpected answer for %s\n", all[i].name.c_str());
                return 1;
            }
        }
    }

    const double pingMs = median(pings);
    std::printf(
        "numbrix-search-provider over a private session bus, %d rounds; "
        "times in ms, medians (max)\n\n",
        rounds);
    std::printf("reference: empty round trip (Peer.Ping)   %8.3f (%7.3f)\n", pingMs,
                maximum(pings));
    std::printf("first search, starting the provider       %8.3f (first Ping after it %.3f)\n\n",
                firstMs, firstPingMs);
    std::printf("%-28s %18s %18s %9s %12s %14s\n", "query", "GNOME set+metas", "KRunner Match",
                "x Ping", "answer", "in process");
    double worstAnswer = 0.0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const double g = median(gnome[i]);
        const double k = median(krunner[i]);
        // GNOME's two calls hold two round trips; the answer is what is left.
        const double answer = std::max(g - 2 * pingMs, k - pingMs);
        const double worst = std::max(maximum(gnome[i]) - 2 * pingMs, maximum(krunner[i]) - pingMs);
        worstAnswer = std::max(worstAnswer, worst);
        std::printf("%-28s %8.3f (%7.3f) %8.3f (%7.3f) %9.2f %5.3f (%5.3f) %7.4f (%5.3f)\n",
                    all[i].name.c_str(), g, maximum(gnome[i]), k, maximum(krunner[i]), k / pingMs,
                    answer, worst, median(direct[i]), maximum(direct[i]));
    }
    std::printf("\nlongest answer after the query arrived: %.3f ms of %.0f ms (%s)\n", worstAnswer,
                kBudgetMs, worstAnswer < kBudgetMs ? "within" : "OVER");
    return worstAnswer < kBudgetMs ? 0 : 1;
}
