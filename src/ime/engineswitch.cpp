// SPDX-License-Identifier: MIT
#include "ime/engineswitch.h"

#include "ime/anthyconverter.h"
#include "ime/mozcconverter.h"

#include <QTimer>

namespace pelisato {

using namespace Qt::StringLiterals;

EngineSwitch::EngineSwitch(Engine engine, MozcHelper::Program mozc, ConverterFactory anthy,
                           QObject *parent)
    : QObject(parent), engine_(engine), makeAnthy_(std::move(anthy))
{
    if (!makeAnthy_)
        makeAnthy_ = [] { return std::make_unique<AnthyConverter>(); };
    if (engine_ == Engine::Anthy)
        return;
    mozc_ = std::make_unique<MozcConverter>(std::move(mozc));
    connect(&mozc_->helper(), &MozcHelper::ready, this, [this] {
        mozcServed_ = true;
        Q_EMIT engineChanged();
    });
    connect(&mozc_->helper(), &MozcHelper::failed, this, &EngineSwitch::onMozcFailed);
}

EngineSwitch::~EngineSwitch() = default;

void EngineSwitch::startMozc()
{
    if (mozc_)
        mozc_->helper().start();
}

QString EngineSwitch::engineInUse() const
{
    return mozcReady() ? u"Mozc"_s : u"Anthy"_s;
}

bool EngineSwitch::mozcReady() const
{
    return mozc_ && mozc_->isAvailable();
}

KanaKanjiConverter &EngineSwitch::anthy()
{
    if (!anthy_)
        anthy_ = makeAnthy_();
    return *anthy_;
}

KanaKanjiConverter &EngineSwitch::current()
{
    if (mozcReady())
        return *mozc_;
    return anthy();
}

void EngineSwitch::onMozcFailed(const QString &reason)
{
    if (mozcServed_ && restarts_ == 0) {
        // Once: a helper that served and died is started again, Anthy converting meanwhile.
        // Later, from the event loop: the failure may be reported from inside the helper.
        ++restarts_;
        QTimer::singleShot(0, this, [this] { mozc_->helper().start(); });
    } else if (mozcServed_ || engine_ == Engine::Mozc) {
        Q_EMIT mozcGivenUp(reason);
    }
    Q_EMIT engineChanged();
}

bool EngineSwitch::isAvailable() const
{
    // Anthy stands in whenever Mozc is not ready.
    return mozcReady() || const_cast<EngineSwitch *>(this)->anthy().isAvailable();
}

QList<ConversionSegment> EngineSwitch::convert(const QString &reading)
{
    holder_ = holdsKanji(reading) ? &anthy() : &current();
    QList<ConversionSegment> segments = holder_->convert(reading);
    if (holder_ == mozc_.get() && !mozcReady()) {
        // Mozc failed on this reading; Anthy converts it.
        holder_ = &anthy();
        segments = holder_->convert(reading);
    }
    return segments;
}

QList<ConversionSegment> EngineSwitch::resizeSegment(int index, int delta)
{
    if (!holder_)
        return {};
    const QList<ConversionSegment> segments = holder_->resizeSegment(index, delta);
    if (holder_ == mozc_.get() && !mozcReady())
        holder_ = nullptr; // the conversion stays as the user sees it
    return segments;
}

void EngineSwitch::commit(const QList<int> &chosen)
{
    if (holder_)
        holder_->commit(chosen);
    holder_ = nullptr;
}

QStringList EngineSwitch::predict(const QString &reading, int max)
{
    holder_ = nullptr;
    predictor_ = &current();
    return predictor_->predict(reading, max);
}

void EngineSwitch::requestPrediction(const QString &reading, int max, PredictionDone done)
{
    holder_ = nullptr;
    predictor_ = &current();
    predictor_->requestPrediction(reading, max, std::move(done));
}

void EngineSwitch::commitPrediction(int index)
{
    if (predictor_ && (predictor_ != mozc_.get() || mozcReady()))
        predictor_->commitPrediction(index);
    predictor_ = nullptr;
}

} // namespace pelisato
