// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

#include "app/core/host_services.h"

class QWindow;

// Linux only (program_bus_linux.cpp): the program's own name on the session
// bus, org.example.Numbrix, and its one method, Show(s) on
// /org/example/Numbrix (interface org.example.Numbrix), which the desktop's
// search provider (src/search/search_names.h names the same) and a second
// start with --show= call.
namespace numbrix::host {

class ProgramBusObject;

// Takes the requests to show an answer and hands them to the application's
// handler; for each one it takes, the window comes to the front. A refused
// request gets the error org.freedesktop.DBus.Error.InvalidArgs and changes
// nothing.
class ProgramBus final : public ShowRequests {
public:
    explicit ProgramBus(QWindow& window);
    ~ProgramBus() override;
    ProgramBus(const ProgramBus&) = delete;
    ProgramBus& operator=(const ProgramBus&) = delete;

    void setHandler(Handler handler) override;

    // Exports Show and asks for the name, when the session has a bus. Call
    // once the first frame is on screen: connecting to the bus takes a few
    // milliseconds the first frame does not wait for. While another window
    // of the program owns the name, this one waits in the bus's queue and
    // takes the name over when that one ends.
    void start();

private:
    std::unique_ptr<ProgramBusObject> object_;
    bool started_ = false;
};

// Hands `query` to the program that owns the name and waits for its answer
// (at most a few seconds). True when it showed the query: this start has
// nothing left to do. False without a session bus, when no program owns the
// name, when it refused the query and when it did not answer in time.
bool handShowRequestToRunningProgram(const QString& query);

}  // namespace numbrix::host
