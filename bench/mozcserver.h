// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/types.h>

namespace pelisato::bench {

// Stops the Mozc server that the helper started for the profile in home: the helper leaves it
// running, and a tool's scratch profile must not outlive the tool. It is found by its name and
// the HOME it was started with.
inline void stopMozcServer(const QString &home)
{
    const QByteArray wanted = "HOME=" + QFile::encodeName(home);
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : processes) {
        bool isNumber = false;
        const pid_t id = pid.toInt(&isNumber);
        if (!isNumber)
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "mozc_server" ||
            !environ.open(QIODevice::ReadOnly))
            continue;
        if (environ.readAll().split('\0').contains(wanted))
            ::kill(id, SIGTERM);
    }
}

} // namespace pelisato::bench
