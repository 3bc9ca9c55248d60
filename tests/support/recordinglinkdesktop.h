// SPDX-License-Identifier: MIT
#pragma once

#include "edit/linklauncher.h"

#include <QList>
#include <QStringList>

namespace pelisato {

// A link desktop that records programs started and addresses opened; whether
// a program starts is scripted.
class RecordingLinkDesktop final : public LinkDesktop
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
    };

    bool programsStart = true;
    QList<Start> started;
    QStringList opened; // each URL as QUrl::toString() gives it

    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        return programsStart;
    }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url.toString());
        return true;
    }
};

} // namespace pelisato
