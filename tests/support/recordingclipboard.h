// SPDX-License-Identifier: MIT
#pragma once

#include "platform/clipboard.h"

#include <QStringList>

namespace pelisato {

// A clipboard holding plain text that logs what is done to it: "clear", "set abc".
class RecordingClipboard final : public Clipboard
{
public:
    QString held;
    QStringList log;

    void clear() override
    {
        held.clear();
        log.append(QStringLiteral("clear"));
    }
    void setText(const QString &text) override
    {
        held = text;
        log.append(QStringLiteral("set ") + text);
    }
    QString text() const override { return held; }
};

} // namespace pelisato
