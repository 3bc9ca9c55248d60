// SPDX-License-Identifier: MIT
#pragma once

#include "platform/textsendaction.h"
#include "platform/textsender.h"

#include <QStringList>

namespace pelisato {

// A TextSender that records the texts it was given and answers with a scripted result; an
// armed send is finished by the test through finish().
class RecordingTextSender final : public TextSender
{
public:
    explicit RecordingTextSender(QStringList &log, QString name, Result answer)
        : log_(log), name_(std::move(name)), answer_(answer)
    {
    }

    Result send(const QString &text) override
    {
        log_.append(name_ + QStringLiteral(": ") + text);
        return answer_;
    }

    void finish(Result result) { finishArmed(result); }

private:
    QStringList &log_;
    QString name_;
    Result answer_;
};

// The text area side of a send: a text, the commits asked for and the removals made.
class RecordingSendSource final : public SendSource
{
public:
    QString text;
    int commits = 0;
    QStringList removed;

    QString committedText() override
    {
        ++commits;
        return text;
    }
    void removeSent(const QString &sent) override
    {
        removed.append(sent);
        if (text == sent)
            text.clear();
    }
};

// A notice that keeps what it shows ("message/milliseconds"), and "hidden" when hidden.
class RecordingSendNotice final : public SendNotice
{
public:
    QStringList shown;

    void showNotice(const QString &message, int milliseconds) override
    {
        shown.append(message + u'/' + QString::number(milliseconds));
    }
    void hideNotice() override { shown.append(QStringLiteral("hidden")); }
};

} // namespace pelisato
