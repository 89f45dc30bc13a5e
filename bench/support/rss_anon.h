// SPDX-License-Identifier: MIT
#pragma once
// Private anonymous memory (RssAnon) of a process, as the kernel reports it:
// the figure every benchmark compares, for itself or for a program it started.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace numbrix::bench {

// RssAnon in MiB of process `pid` (this process when 0); 0 when unreadable.
inline double rssAnonMiB(qint64 pid = 0) {
    QFile status(pid == 0 ? QStringLiteral("/proc/self/status")
                          : QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:")) {
            return line.mid(8).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return 0;
}

}  // namespace numbrix::bench
