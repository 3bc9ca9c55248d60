// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace pelisato {

// Ends the event loop on SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in a terminal) instead
// of ending the process at once, so that a send in progress ends and restores what it changed
// while the program closes as usual. One at a time; the previous handlers come back with it.
class QuitOnSignals final : public QObject
{
    Q_OBJECT
public:
    QuitOnSignals();
    ~QuitOnSignals() override;

private:
    static void handle(int signal);

    QSocketNotifier *notifier_ = nullptr;
    struct sigaction previous_[3] = {};
};

} // namespace pelisato
