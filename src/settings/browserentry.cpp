// SPDX-License-Identifier: MIT
#include "settings/browserentry.h"

#include <QRegularExpression>
#include <QStringList>

namespace pelisato {

using namespace Qt::StringLiterals;

QString entryFieldText(const QString &text)
{
    QString field;
    field.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // CR LF is one line break
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == QChar(0x85) ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            field += u' ';
        else if (c.category() != QChar::Other_Control)
            field += c;
    }
    return field;
}

QString entryParametersText(const QString &text)
{
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    QStringList lines = text.split(lineBreak);
    for (QString &line : lines)
        line = entryFieldText(line);
    return lines.join(u'\n');
}

QUrl linkUrl(const QString &text)
{
    static const QStringList schemes{u"http"_s, u"https"_s, u"ftp"_s, u"mailto"_s, u"file"_s};
    const QUrl url = QUrl::fromUserInput(text);
    return url.isValid() && schemes.contains(url.scheme()) ? url : QUrl();
}

} // namespace pelisato
