// SPDX-License-Identifier: MIT
#include "platform/quitonsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pelisato {

namespace {

// The order here matches previous_ index by index; previous_ holds exactly three entries, one per
// signal.
constexpr int handled[] = {SIGTERM, SIGINT, SIGHUP};

// The handler may only write a byte; the event loop reads it (the self-pipe pattern).
int signalSockets[2] = {-1, -1};

} // namespace

// Runs in signal context, so it only calls write. The result is ignored: on the non-blocking
// socket a full buffer already holds a pending byte that will end the loop.
void QuitOnSignals::handle(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalSockets[0], &byte, 1);
}

QuitOnSignals::QuitOnSignals()
{
    // A second instance finds the sockets open and stays inert with notifier_ null, so its
    // destructor touches nothing. Non-blocking sockets keep the handler from blocking and let the
    // drain loop stop.
    if (signalSockets[0] >= 0 ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
        return;
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [] {
        char bytes[16];
        // Drains every pending byte so the notifier does not fire again for signals already
        // handled.
        while (read(signalSockets[1], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = &QuitOnSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(handled); ++i)
        sigaction(handled[i], &action, &previous_[i]);
}

QuitOnSignals::~QuitOnSignals()
{
    if (!notifier_)
        return;
    // Handlers are put back before the sockets close, so no signal writes to a closed descriptor.
    for (std::size_t i = 0; i < std::size(handled); ++i)
        sigaction(handled[i], &previous_[i], nullptr);
    delete notifier_;
    close(signalSockets[0]);
    close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

} // namespace pelisato
