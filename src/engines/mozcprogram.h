// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <unistd.h>

namespace pelisato {

// The Mozc helper program to run, with its arguments.
struct MozcProgram
{
    QString path;
    QStringList arguments;

    // The helper Debian installs, its own log kept off standard error.
    static MozcProgram installed()
    {
        return {QStringLiteral("/usr/bin/mozc_emacs_helper"),
                {QStringLiteral("--suppress_stderr")}};
    }

    // Why this program must not be started here (empty when it may): Mozc's server refuses
    // root, and would leave the helper waiting.
    QString refusal() const
    {
        return path == installed().path && geteuid() == 0
                   ? QStringLiteral("Mozc does not run as root")
                   : QString();
    }
};

} // namespace pelisato
