// SPDX-License-Identifier: MIT
#include "desktop/converternotice.h"

#include "ime/inputmethod.h"
#include "ime/kanakanjiconverter.h"
#include "widgets/textarea.h"

namespace pelisato {

using namespace Qt::StringLiterals;

ConverterNotice::ConverterNotice(TextArea *textArea) : QLabel(textArea), textArea_(textArea)
{
    setObjectName(u"conversionNotice"_s);
    setWordWrap(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFrameShape(QFrame::Box);
    setMargin(2);
    hide();
    InputMethod *ime = &textArea_->inputMethod();
    connect(ime, &InputMethod::conversionUnavailable, this, [this, ime] {
        // Shown once: a reading the engine merely failed to convert says nothing about it.
        const KanaKanjiConverter *converter = ime->converter();
        if (shown_ || (converter && converter->isAvailable()))
            return;
        shown_ = true;
        setText(
            u"かな漢字変換はオフです: Anthy を起動できません。パッケージ「%1」を"
            u"インストールしてください。（クリックで閉じます）"_s.arg(QString::fromUtf16(package)));
        place();
        show();
    });
}

void ConverterNotice::tell(const QString &text)
{
    if (told_.contains(text))
        return;
    told_.append(text);
    setText(text);
    place();
    show();
}

void ConverterNotice::place()
{
    const QRect area = textArea_->viewport()->geometry();
    const int height = heightForWidth(area.width());
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void ConverterNotice::mousePressEvent(QMouseEvent *)
{
    hide();
}

} // namespace pelisato
