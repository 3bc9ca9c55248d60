// SPDX-License-Identifier: MIT
#pragma once

#include "engines/mozc/mozchelper.h"
#include "engines/mozcengine.h"

#include <QList>

#include <optional>

namespace pelisato {

// The kana-kanji converter on Mozc, through its stdio helper (see MozcHelper). The reading goes
// to Mozc whole as the text of one key; Space converts it, Left/Right (here Home and Right)
// walk the segments to read every segment's candidates, Shift+Left/Right resize the focused
// one, Down steps to the chosen candidate and Enter commits, so Mozc learns as it does in any
// other program. Suggestions are Mozc's own, asked without waiting. Mozc keeps what it learns
// in the user's profile, shared with the desktop's input method.
//
// Unavailable while the helper is not ready; a call that finds it failed returns what an
// unavailable converter returns.
class MozcConverter final : public MozcEngine
{
public:
    explicit MozcConverter(MozcProgram program = MozcProgram::installed());

    // The helper, to start it and hear whether it is ready.
    MozcHelper &helper() { return helper_; }

    void setHelperEvents(std::function<void()> ready,
                         std::function<void(const QString &)> failed) override;
    void start() override { helper_.start(); }
    bool waitUntilReady() override { return helper_.waitUntilReady(); }
    QString version() const override { return helper_.version(); }
    QString failure() const override { return helper_.failure(); }

    bool isAvailable() const override;
    QList<ConversionSegment> convert(const QString &reading) override;
    QList<ConversionSegment> resizeSegment(int index, int delta) override;
    void commit(const QList<int> &chosen) override;
    QStringList predict(const QString &reading, int max) override;
    void requestPrediction(const QString &reading, int max, PredictionDone done) override;
    void commitPrediction(int index) override;

private:
    struct Request
    {
        QString reading;
        int max = 0;
        PredictionDone done;
    };

    QList<ConversionSegment> readSegments(int count);
    QStringList completionsOf(const SExpression &output, int max);
    void sendPrediction(Request request);

    MozcHelper helper_;
    // For each segment, Mozc's candidate index behind each candidate offered.
    QList<QList<int>> mozcIndices_;
    bool converting_ = false;
    // The reading Mozc holds in its composition with the completions last given for it.
    QString predicted_;
    QStringList completions_;
    // The prediction waiting for Mozc's answer, and the newest one asked meanwhile.
    bool predicting_ = false;
    int keysSent_ = 0; // key batches sent, to tell whether Mozc's state is the one predicted
    std::optional<Request> queued_;
};

} // namespace pelisato
