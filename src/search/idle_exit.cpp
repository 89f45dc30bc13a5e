// SPDX-License-Identifier: MIT
#include "search/idle_exit.h"

#include <QCoreApplication>

namespace numbrix::search {

// Quits the application once idleMs pass without touch(), counting from construction; starting the
// running timer again begins a full new wait.
IdleExit::IdleExit(int idleMs, QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(idleMs);
    connect(&timer_, &QTimer::timeout, qApp, &QCoreApplication::quit);
    timer_.start();
}

void IdleExit::touch() {
    timer_.start();
}

}  // namespace numbrix::search
