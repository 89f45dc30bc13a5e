// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

namespace numbrix::search {

// Ends the provider once no one has asked anything for a while: the session
// bus starts it again on the next search, so nothing stays in memory between
// searches.
class IdleExit : public QObject {
    Q_OBJECT

public:
    explicit IdleExit(int idleMs, QObject* parent = nullptr);

    // Every call from the bus restarts the wait.
    void touch();

private:
    QTimer timer_;
};

}  // namespace numbrix::search
