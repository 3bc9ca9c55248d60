// SPDX-License-Identifier: MIT
#include "edit/editmenu.h"

#include "input/listmenus.h"
#include "input/optionmenu.h"

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

// The edit menu, one item per row in menu order: index, Tag, caption (shortcut text after the
// tab).
const QList<EditMenuItem> &editMenuRows()
{
    static const QList<EditMenuItem> rows{
        {1, u"Undo"_s, u"元に戻す(&U)\tCtrl+Z, Alt+BackSpace"_s},
        {2, u"Redo"_s, u"やり直し(&R)\tCtrl+Y"_s},
        {3, u"Reconvert"_s, u"再変換(&M)"_s},
        {101, u"-"_s, u"-"_s},
        {11, u"Cut"_s, u"切り取り(&T)\tCtrl+X, Shift+Delete"_s},
        {12, u"Copy"_s, u"コピー(&C)\tCtrl+C, Ctrl+Insert"_s},
        {13, u"QuotedCopy"_s, u"引用付きコピー(&Q)\tCtrl+Q"_s},
        {14, u"Paste"_s, u"貼り付け(&P)\tCtrl+V, Shift+Insert"_s},
        {15, u"Delete"_s, u"削除(&D)\tDelete"_s},
        {16, u"DeleteReturn"_s, u"改行を削除(&K)"_s},
        {102, u"-"_s, u"-"_s},
        {21, u"SelectAll"_s, u"すべて選択(&A)\tCtrl+A"_s},
        {31, u"Date"_s, u"日付と時刻(&N)\tF5"_s},
        {51, u"Dic"_s, u"ユーザ辞書(&J)"_s},
        {103, u"-"_s, u"-"_s},
        {41, u"Link"_s, u"リンク(&L)"_s},
    };
    return rows;
}

// A fixed submenu item: index, caption, Tag.
struct SubmenuRow
{
    int index;
    QString caption;
    QString tag;
};

void addRows(EditSubmenu &menu, const QList<SubmenuRow> &rows)
{
    for (const SubmenuRow &row : rows) {
        EditMenuItem &item = menu.item(row.index);
        item.caption = row.caption;
        item.tag = row.tag;
        item.visible = true;
    }
}

} // namespace

EditMenuItem &EditSubmenu::item(int index)
{
    auto it = items_.find(index);
    if (it == items_.end())
        it = items_.insert(index, EditMenuItem{index, {}, {}, true, false});
    return *it;
}

const EditMenuItem *EditSubmenu::find(int index) const
{
    const auto it = items_.constFind(index);
    return it == items_.cend() ? nullptr : &*it;
}

void EditSubmenu::setUserItem(int index, const QString &text)
{
    EditMenuItem &entry = item(index);
    entry.caption = OptionMenu::captionOf(shortenedForCaption(text));
    entry.tag = text;
    entry.visible = true;
}

void EditSubmenu::hideFrom(int index)
{
    for (auto it = items_.lowerBound(index); it != items_.end(); ++it)
        it->visible = false;
}

EditMenu::EditMenu() : mnuEdits_(editMenuRows())
{
    // The last quote mark (item 2) is set when start-up reads it.
    addRows(mnuEdits_Quotes_, {{1, u"登録"_s, u"Def"_s}, {2, {}, {}}, {11, u"-"_s, u"-"_s}});
    addRows(mnuEdits_Dics_, {{1, u"登録"_s, u"Def"_s}, {11, u"-"_s, u"-"_s}});
    addRows(mnuEdits_Links_, {{1, u"リンクを開く(&U)"_s, u"URL"_s},
                              {2, u"メールを送る(&M)"_s, u"Mail"_s},
                              {11, u"-"_s, u"-"_s}});
}

EditMenuItem *EditMenu::item(int index)
{
    for (EditMenuItem &entry : mnuEdits_) {
        if (entry.index == index)
            return &entry;
    }
    return nullptr;
}

const EditMenuItem *EditMenu::item(int index) const
{
    return const_cast<EditMenu *>(this)->item(index);
}

EditSubmenu *EditMenu::submenuOf(int index)
{
    switch (index) {
    case quotesIndex:
        return &mnuEdits_Quotes_;
    case dicIndex:
        return &mnuEdits_Dics_;
    case linksIndex:
        return &mnuEdits_Links_;
    default:
        return nullptr;
    }
}

void EditMenu::buildTagIndex()
{
    MenuTagIndex_.clear();
    for (const EditMenuItem &entry : std::as_const(mnuEdits_)) {
        if (entry.tag != u"-")
            MenuTagIndex_.insert(entry.tag, entry.index);
    }
}

} // namespace pelisato
