// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace pelisato::fuzz {

// Stops the run when an invariant does not hold; libFuzzer keeps the input as a crash.
inline void check(bool holds, const char *invariant)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

// Whether text is well-formed UTF-16: every surrogate is half of a pair.
inline bool isValidUtf16(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

// A folder of files for the whole run, ending in "/": in memory where /dev/shm takes one, since
// a target that writes files for every input runs twice as fast there.
inline QString scratchFolder()
{
    static const QString folder = [] {
        static QTemporaryDir memory(QStringLiteral("/dev/shm/pelisato-fuzz-XXXXXX"));
        static QTemporaryDir disk;
        check(memory.isValid() || disk.isValid(), "a scratch folder can be made");
        return (memory.isValid() ? memory.path() : disk.path()) + u'/';
    }();
    return folder;
}

} // namespace pelisato::fuzz
