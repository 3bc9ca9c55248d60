// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace pelisato {

class EditMenu;
class EditSubmenu;

// The four facts that decide the edit popup's Enabled states and captions.
struct EditPopupFacts
{
    bool hasSelection = false;
    bool hasLineBreak = false;
    bool canUndo = false;
    bool canRedo = false;

    // The facts of a selection (line breaks as LF) and the edit history: undoDepth records
    // in effect out of recordCount.
    static EditPopupFacts of(const QString &selectedText, int undoDepth, int recordCount);
};

// Sets the edit menu for the facts: Reconvert, QuotedCopy and Link need a selection,
// DeleteReturn a line break in it, Undo and Redo the history; without a selection Cut and Copy
// read "全て切り取り(&T)" and "全てコピー(&C)". Cut and Copy lose their shortcut text for good.
void applyEditPopupFacts(EditMenu &menu, const EditPopupFacts &facts);

// Shows a submenu's separator (item 11) only while its first list item (item 12) is shown;
// hidden when no list item was ever made.
void updateListSeparator(EditSubmenu &submenu);

// Prepares the edit menu for one popup: the facts, then fillLists (the list readers of the
// three submenus, from item 12 on), then the three separators.
void prepareEditPopup(EditMenu &menu, const EditPopupFacts &facts,
                      const std::function<void(EditMenu &)> &fillLists);

} // namespace pelisato
