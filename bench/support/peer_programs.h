// SPDX-License-Identifier: MIT
#pragma once
// The peer calculators the X11 benchmarks measure the program against, and
// their installation: a benchmark run on a fresh machine installs them
// first (scripts/install-bench-peers.sh), so its figures always hold the
// peers' beside the program's.
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace numbrix::bench {

struct Peer {
    const char* name;        // as the benchmarks print it
    const char* executable;  // on PATH once installed
};

// SpeedCrunch: the leading Qt Widgets calculator; galculator: a GTK one.
inline constexpr Peer kPeers[] = {
    {"peer_speedcrunch", "speedcrunch"},
    {"peer_galculator", "galculator"},
};

// Runs the installation script when a peer is missing; says so on standard
// output. A peer that still cannot be found is left out of the figures.
inline void installMissingPeers(const QString& script) {
    bool missing = false;
    for (const Peer& peer : kPeers) {
        missing = missing ||
                  QStandardPaths::findExecutable(QString::fromLatin1(peer.executable)).isEmpty();
    }
    if (!missing) {
        return;
    }
    std::printf("installing the peer calculators (%s)\n", qPrintable(script));
    std::fflush(stdout);
    QProcess install;
    install.setProcessChannelMode(QProcess::ForwardedChannels);
    install.start(QStringLiteral("bash"), {script});
    if (!install.waitForFinished(600000) || install.exitCode() != 0) {
        std::printf("could not install them; the peers missing are left out\n");
    }
}

// The installed peers, by printed name and path.
inline std::vector<std::pair<std::string, QString>> installedPeers() {
    std::vector<std::pair<std::string, QString>> found;
    for (const Peer& peer : kPeers) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(peer.executable));
        if (!path.isEmpty()) {
            found.emplace_back(peer.name, path);
        }
    }
    return found;
}

}  // namespace numbrix::bench
