// SPDX-License-Identifier: MIT
#pragma once

#include "edit/helplauncher.h"

#include <QSet>
#include <QStringList>

namespace pelisato {

// A help opener that records what it was asked to do ("start PATH", "open PATH", "missing");
// the paths in refuse fail to start or open.
class RecordingHelpOpener final : public HelpOpener
{
public:
    bool startProgram(const QString &path) override
    {
        log.append(QStringLiteral("start ") + path);
        return !refuse.contains(path);
    }
    bool openFile(const QString &path) override
    {
        log.append(QStringLiteral("open ") + path);
        return !refuse.contains(path);
    }
    void showHelpMissing() override { log.append(QStringLiteral("missing")); }

    QStringList log;
    QSet<QString> refuse;
};

} // namespace pelisato
