// SPDX-License-Identifier: MIT
#include "input/optionmenu.h"

namespace pelisato {

using namespace Qt::StringLiterals;

OptionMenu::OptionMenu() : items_(1) {}

QString OptionMenu::captionOf(const QString &text)
{
    if (text == u"-")
        return u"- "_s;
    return QString(text).replace(u'&', u"&&"_s);
}

QString OptionMenu::tagOf(const QString &option)
{
    const qsizetype bracket = option.indexOf(u'(');
    return bracket >= 0 && option.size() > 2 ? option.left(bracket) : option;
}

void OptionMenu::setItem(int index, const QString &caption, const QString &tag)
{
    item(index) = {captionOf(caption), tag, true};
}

OptionItem &OptionMenu::item(int index)
{
    if (index >= items_.size())
        items_.resize(index + 1);
    return items_[index];
}

void OptionMenu::hideFrom(int index)
{
    for (qsizetype i = index; i < items_.size(); ++i)
        items_[i].visible = false;
}

void OptionMenu::fill(const QStringList &options)
{
    for (int i = 0; i < options.size(); ++i)
        setItem(i, options[i], tagOf(options[i]));
    hideFrom(int(options.size()));
}

} // namespace pelisato
