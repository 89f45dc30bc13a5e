// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace numbrix::search {

// Opens an answer in the program. A running program takes the query over the
// bus (it owns kProgramService and answers Show(s) on kProgramPath); when
// none does, the program beside this executable is started with
// `--show=QUERY`. The program reads the query again, as untrusted as any;
// one that refuses it (InvalidArgs) is left as it is. An empty query only
// brings the program up.
class ProgramOpener : public QObject {
    Q_OBJECT

public:
    ProgramOpener(QDBusConnection bus, QString programPath, QObject* parent = nullptr);

    void open(const QString& query);

private:
    void start(const QString& query);

    QDBusConnection bus_;
    QString programPath_;
};

}  // namespace numbrix::search
