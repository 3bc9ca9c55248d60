// SPDX-License-Identifier: MIT
#include "edit/quotes.h"

namespace pelisato {

namespace {

// A line break of the text area is one LF.
constexpr QChar LineBreak = u'\n';

} // namespace

QString shownQuoteMark(const QString &mark)
{
    return mark == u"-" ? QStringLiteral("- ") : mark;
}

QString quotedText(QString selection, const QString &mark)
{
    while (selection.endsWith(LineBreak))
        selection.chop(1);
    qsizetype lead = 0;
    while (lead < selection.size() && selection.at(lead) == LineBreak)
        ++lead;
    selection.remove(0, lead);
    const QString shown = shownQuoteMark(mark);
    return shown + selection.replace(LineBreak, LineBreak + shown);
}

} // namespace pelisato
