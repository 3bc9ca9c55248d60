// SPDX-License-Identifier: MIT
#pragma once

#include "ime/inputmethod.h"
#include "platform/eventyield.h"
#include "platform/keysender.h"
#include "platform/virtualkey.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pelisato {

// A log of key events and yields as text, e.g. {"16 down", "65 down", "65 up", "yield"}.
class EventLog
{
public:
    void add(const QString &entry) { entries_.append(entry); }
    const QStringList &entries() const { return entries_; }
    // The key events only, without the yields.
    QStringList keys() const
    {
        QStringList keys;
        for (const QString &e : entries_)
            if (e != QLatin1String("yield"))
                keys.append(e);
        return keys;
    }
    void clear() { entries_.clear(); }

private:
    QStringList entries_;
};

// A key sender that records every press and release; with an input method attached it also
// hands each press to it, as the text area would (Shift from the presses it has seen).
class RecordingKeySender final : public KeySender
{
public:
    explicit RecordingKeySender(EventLog &log, InputMethod *engine = nullptr)
        : log_(log), engine_(engine)
    {
    }

    void sendKey(int virtualKey, bool release) override
    {
        log_.add(QString::number(virtualKey) +
                 (release ? QLatin1String(" up") : QLatin1String(" down")));
        if (virtualKey == vk::Shift)
            shiftDown_ = !release;
        if (engine_ && !release)
            engine_->processKey(virtualKey, {.shift = shiftDown_});
    }

private:
    EventLog &log_;
    InputMethod *engine_;
    bool shiftDown_ = false;
};

// A yield that only records that it happened.
class RecordingYield final : public EventYield
{
public:
    explicit RecordingYield(EventLog &log) : log_(log) {}
    void yield() override { log_.add(QStringLiteral("yield")); }

private:
    EventLog &log_;
};

} // namespace pelisato
