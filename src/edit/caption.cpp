// SPDX-License-Identifier: MIT
#include "edit/caption.h"

#include "text/cp932.h"

namespace pelisato {

using namespace Qt::StringLiterals;

QString textCaption(QStringView text)
{
    int characters = 0;
    int bytes = 0;
    int outside = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        ++characters;
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            ++bytes;
            ++outside;
            continue;
        }
        const int code = Cp932Code(text.sliced(i, 1)); // a remembered lookup, no conversion
        bytes += code >= 0 && code < 0x100 ? 1 : 2;
        if (code == u'?' && c != u'?')
            ++outside;
    }
    QString caption =
        QString::number(characters) + u"文字 ("_s + QString::number(bytes) + u"Byte)"_s;
    if (outside > 0)
        caption += u" ※Shift_JIS外 "_s + QString::number(outside) + u"文字"_s;
    return caption;
}

} // namespace pelisato
