// SPDX-License-Identifier: MIT
#include "desktop/converternotice.h"

#include "engines/kanakanjiconverter.h"
#include "ime/inputmethod.h"
#include "widgets/noticestrip.h"
#include "widgets/textarea.h"

namespace pelisato {

using namespace Qt::StringLiterals;

ConverterNotice::ConverterNotice(TextArea *textArea)
    : QObject(textArea), strip_(new NoticeStrip(
                             textArea, u"conversionNotice"_s,
                             [textArea] { return textArea->viewport()->geometry(); }, 2))
{
    strip_->onPress = [this] { strip_->hide(); };
    InputMethod *ime = &textArea->inputMethod();
    connect(ime, &InputMethod::conversionUnavailable, this, [this, ime] {
        // Shown once: a reading the engine merely failed to convert says nothing about it.
        const KanaKanjiConverter *converter = ime->converter();
        if (shown_ || (converter && converter->isAvailable()))
            return;
        shown_ = true;
        strip_->show(
            u"かな漢字変換はオフです: Anthy を起動できません。パッケージ「%1」を"
            u"インストールしてください。（クリックで閉じます）"_s.arg(QString::fromUtf16(package)));
    });
}

void ConverterNotice::tell(const QString &text)
{
    if (told_.contains(text))
        return;
    told_.append(text);
    strip_->show(text);
}

QLabel *ConverterNotice::label()
{
    return strip_->label();
}

} // namespace pelisato
