// SPDX-License-Identifier: MIT
#include "ime/converterfactory.h"

#include "ime/anthyconverter.h"
#include "ime/mozcconverter.h"
#include "ime/punctuationguard.h"

namespace pelisato {

using namespace Qt::StringLiterals;

std::unique_ptr<KanaKanjiConverter> createConverter(Engine engine, QString *error)
{
    QString why;
    if (engine != Engine::Anthy) {
        auto mozc = std::make_unique<MozcConverter>();
        mozc->helper().start();
        if (mozc->helper().waitUntilReady())
            return std::make_unique<PunctuationGuard>(std::move(mozc));
        why = u"Mozc: "_s + mozc->helper().failure();
    }
    if (engine != Engine::Mozc) {
        auto anthy = std::make_unique<AnthyConverter>();
        if (anthy->isAvailable())
            return std::make_unique<PunctuationGuard>(std::move(anthy));
        why = u"Anthy could not start"_s;
    }
    if (error)
        *error = why;
    return nullptr;
}

} // namespace pelisato
