#include "widgets/textarea.h"

namespace pelisato {

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TextArea::setInputMode(int mode)
{
    inputMode_ = mode;
}

} // namespace pelisato
