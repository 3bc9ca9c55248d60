// SPDX-License-Identifier: MIT
#include "input/listmenus.h"

#include "settings/browserentry.h"

namespace pelisato {

using namespace Qt::StringLiterals;

QStringList listLines(const QString &text, qsizetype limit)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && lines.size() < limit) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(text.mid(start, end - start));
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

QString shortenedForCaption(const QString &line)
{
    return line.size() > maxCaptionLength ? line.left(maxCaptionLength) + u'…' : line;
}

QString browserCaption(const QString &line)
{
    const QString name = line.section(GS, 0, 0);
    return name == u"-" ? u"- "_s : name;
}

} // namespace pelisato
