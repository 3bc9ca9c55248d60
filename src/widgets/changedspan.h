// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace pelisato {

// What one edit changed in a text, as the one span that differs: from start on, removed gave
// way to inserted. Text moved by a drop is recorded this way, so undo puts both places back.
struct ChangedSpan
{
    int start = 0;
    QString removed;
    QString inserted;

    // The shortest span that turns before into after: the longest common start and then the
    // longest common end of what is left are kept.
    static ChangedSpan between(const QString &before, const QString &after);

    friend bool operator==(const ChangedSpan &, const ChangedSpan &) = default;
};

} // namespace pelisato
