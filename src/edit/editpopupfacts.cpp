// SPDX-License-Identifier: MIT
#include "edit/editpopupfacts.h"

#include "edit/editmenu.h"

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

// The separator in front of a submenu's list items, and the first list item.
constexpr int listSeparatorIndex = 11;
constexpr int firstListIndex = 12;

// The mnuEdits item with tag; null when the Tag index lacks it.
EditMenuItem *itemOfTag(EditMenu &menu, const QString &tag)
{
    return menu.item(menu.indexOfTag(tag));
}

void setEnabled(EditMenu &menu, const QString &tag, bool enabled)
{
    if (EditMenuItem *item = itemOfTag(menu, tag))
        item->enabled = enabled;
}

void setCaption(EditMenu &menu, const QString &tag, const QString &caption)
{
    if (EditMenuItem *item = itemOfTag(menu, tag))
        item->caption = caption;
}

} // namespace

EditPopupFacts EditPopupFacts::of(const QString &selectedText, int undoDepth, int recordCount)
{
    return {.hasSelection = !selectedText.isEmpty(),
            .hasLineBreak = selectedText.contains(u'\n'),
            .canUndo = undoDepth != 0,
            .canRedo = undoDepth < recordCount};
}

void applyEditPopupFacts(EditMenu &menu, const EditPopupFacts &facts)
{
    const QString all = facts.hasSelection ? QString() : u"全て"_s;
    setEnabled(menu, u"Reconvert"_s, facts.hasSelection);
    setCaption(menu, u"Cut"_s, all + u"切り取り(&T)"_s);
    setCaption(menu, u"Copy"_s, all + u"コピー(&C)"_s);
    setEnabled(menu, u"QuotedCopy"_s, facts.hasSelection);
    setEnabled(menu, u"DeleteReturn"_s, facts.hasLineBreak);
    setEnabled(menu, u"Undo"_s, facts.canUndo);
    setEnabled(menu, u"Redo"_s, facts.canRedo);
    setEnabled(menu, u"Link"_s, facts.hasSelection);
}

void updateListSeparator(EditSubmenu &submenu)
{
    const EditMenuItem *first = submenu.find(firstListIndex);
    submenu.item(listSeparatorIndex).visible = first && first->visible;
}

void prepareEditPopup(EditMenu &menu, const EditPopupFacts &facts,
                      const std::function<void(EditMenu &)> &fillLists)
{
    applyEditPopupFacts(menu, facts);
    if (fillLists)
        fillLists(menu);
    for (EditSubmenu *submenu : {&menu.quotes(), &menu.dics(), &menu.links()})
        updateListSeparator(*submenu);
}

} // namespace pelisato
