// SPDX-License-Identifier: MIT
#include "input/strokesender.h"

#include "core/stroketable.h"

#include "platform/eventyield.h"
#include "platform/keysender.h"
#include "platform/virtualkey.h"

#include <QList>

namespace pelisato {

bool StrokeSender::SendStrokes(const StrokeString &strokes)
{
    struct Event
    {
        int code;
        bool release;
    };
    // Every event is built before the first is sent, so a bad character sends nothing.
    QList<Event> main;
    QList<Event> modifierReleases;
    for (QChar c : strokes) {
        const int code = virtualKeyOf(c);
        if (code < 0)
            return false;
        main.append({code, false});
        if (isModifierKey(code))
            modifierReleases.append({code, true});
        else
            main.append({code, true});
    }
    for (const Event &event : std::as_const(main)) {
        keys_.sendKey(event.code, event.release);
        yield_.yield();
    }
    for (auto it = modifierReleases.crbegin(); it != modifierReleases.crend(); ++it) {
        keys_.sendKey(it->code, it->release);
        yield_.yield();
    }
    return true;
}

} // namespace pelisato
