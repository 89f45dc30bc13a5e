// SPDX-License-Identifier: MIT
#pragma once
// CPU time a process has run so far, its live threads together, from the
// scheduler's nanosecond counters: unlike the time to a first frame, it does
// not grow when the machine is busy with something else. A thread that has
// already ended is not counted (the kernel keeps only tick-grained totals for
// those).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace numbrix::bench {

// Milliseconds on a CPU of the live threads of process `pid`; 0 when unreadable.
inline double processCpuMs(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double nanoseconds = 0;
    for (const QString& thread : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(thread + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly)) {
            nanoseconds += schedstat.readAll().split(' ').value(0).toDouble();
        }
    }
    return nanoseconds / 1e6;
}

}  // namespace numbrix::bench
