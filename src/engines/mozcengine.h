// SPDX-License-Identifier: MIT
#pragma once

#include "engines/kanakanjiconverter.h"

#include <QString>

#include <functional>

namespace pelisato {

// A converter on Mozc, whose helper process starts only when asked. What it tells of its
// helper comes through plain callbacks, not signals, because the converter may live in a
// module loaded at run time, with a metaobject of its own.
class MozcEngine : public KanaKanjiConverter
{
public:
    // ready: a start ended with the helper answering; failed: the helper failed, and why. Set
    // once, before the first start.
    virtual void setHelperEvents(std::function<void()> ready,
                                 std::function<void(const QString &)> failed) = 0;

    // Starts the helper without waiting (nothing while it runs or starts).
    virtual void start() = 0;

    // Waits (up to the helper's start time-out) for a start to end; whether it is ready.
    virtual bool waitUntilReady() = 0;

    // Mozc's version as the helper reports it, and why the helper last failed.
    virtual QString version() const = 0;
    virtual QString failure() const = 0;
};

} // namespace pelisato
