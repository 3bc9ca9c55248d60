// SPDX-License-Identifier: MIT
#include "app/enginemodules.h"

#include "engines/moduleentries.h"
#include "platform/programmodule.h"

#include <cstdio>

namespace pelisato {

namespace {

// The entry of module, or null, said once on standard error.
template <typename Entry> Entry moduleEntry(const char *module, const char *entry)
{
    static const Entry found = [&] {
        auto resolved =
            reinterpret_cast<Entry>(programModuleEntry(QString::fromLatin1(module), entry));
        if (!resolved)
            std::fprintf(stderr, "pelisato: the module %s is missing: no conversion with it\n",
                         module);
        return resolved;
    }();
    return found;
}

} // namespace

EngineFactories engineModules()
{
    return {
        [] {
            const auto entry = moduleEntry<AnthyModuleEntry>(anthyModule, anthyModuleEntry);
            return std::unique_ptr<KanaKanjiConverter>(entry ? entry() : nullptr);
        },
        [](const MozcProgram &program) {
            const auto entry = moduleEntry<MozcModuleEntry>(mozcModule, mozcModuleEntry);
            return std::unique_ptr<MozcEngine>(entry ? entry(program) : nullptr);
        },
    };
}

} // namespace pelisato
