// SPDX-License-Identifier: MIT
#include "engines/linked/converterfactory.h"

#include "engines/linked/linkedengines.h"
#include "engines/punctuationguard.h"

namespace pelisato {

using namespace Qt::StringLiterals;

std::unique_ptr<KanaKanjiConverter> createConverter(Engine engine, QString *error)
{
    const EngineFactories engines = linkedEngines();
    QString why;
    if (triesMozc(engine)) {
        std::unique_ptr<MozcEngine> mozc = engines.mozc(MozcProgram::installed());
        mozc->start();
        if (mozc->waitUntilReady())
            return std::make_unique<PunctuationGuard>(std::move(mozc));
        why = u"Mozc: "_s + mozc->failure();
    }
    // A tool that named Mozc measures Mozc alone.
    if (engine != Engine::Mozc) {
        std::unique_ptr<KanaKanjiConverter> anthy = engines.anthy();
        if (anthy->isAvailable())
            return std::make_unique<PunctuationGuard>(std::move(anthy));
        why = u"Anthy could not start"_s;
    }
    if (error)
        *error = why;
    return nullptr;
}

} // namespace pelisato
