// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

namespace pelisato {

// One item of the edit menu or of one of its submenus. A caption of "-" makes a separator (a
// user's "-" is shown as "- ", so it never becomes one).
struct EditMenuItem
{
    int index = 0;   // the item's index in its menu array (not its position in the menu)
    QString tag;     // names the command, or the text the item stands for
    QString caption; // "&" marks the access key; the text after a tab is the shortcut text
    bool enabled = true;
    bool visible = true;

    bool isSeparator() const { return caption == u"-"; }
};

// A submenu's item array: items by index, in index order (which is menu order). An item is
// created on demand, hidden, and never removed; a shorter fill hides the surplus.
class EditSubmenu
{
public:
    // The item at index, created hidden (empty caption and Tag) when it does not exist yet.
    EditMenuItem &item(int index);

    // The item at index, or null when it was never created.
    const EditMenuItem *find(int index) const;

    // Sets the item at index from user text and shows it: cut as the list menus' captions are,
    // "&" doubled and a lone "-" shown as "- " in the caption, the Tag the text unchanged.
    void setUserItem(int index, const QString &text);

    // Hides every item from index on.
    void hideFrom(int index);

    // Every item, visible or not, in index order.
    QList<EditMenuItem> items() const { return items_.values(); }

private:
    QMap<int, EditMenuItem> items_;
};

// The edit menu of the text area as data: the items of mnuEdits in menu order, the fixed items
// of its three submenus, and the index of the items by Tag that start-up builds.
class EditMenu
{
public:
    EditMenu();

    // The items of mnuEdits in menu order.
    const QList<EditMenuItem> &items() const { return mnuEdits_; }

    // The mnuEdits item at index, or null when there is none.
    EditMenuItem *item(int index);
    const EditMenuItem *item(int index) const;

    // The submenu that the mnuEdits item at index opens ("QuotedCopy", "Dic", "Link"), or null.
    EditSubmenu *submenuOf(int index);

    EditSubmenu &quotes() { return mnuEdits_Quotes_; }
    EditSubmenu &dics() { return mnuEdits_Dics_; }
    EditSubmenu &links() { return mnuEdits_Links_; }
    const EditSubmenu &quotes() const { return mnuEdits_Quotes_; }
    const EditSubmenu &dics() const { return mnuEdits_Dics_; }
    const EditSubmenu &links() const { return mnuEdits_Links_; }

    // The start-up step that indexes every mnuEdits item whose Tag is not "-" by its Tag, in
    // menu order. The submenus are not indexed.
    void buildTagIndex();

    // MenuTagIndex: the Tag to the index of its mnuEdits item.
    const QHash<QString, int> &tagIndex() const { return MenuTagIndex_; }

    // The index of the mnuEdits item with tag, or -1 when the index has none.
    int indexOfTag(const QString &tag) const { return MenuTagIndex_.value(tag, -1); }

    // The mnuEdits items that open a submenu.
    static constexpr int quotesIndex = 13;
    static constexpr int dicIndex = 51;
    static constexpr int linksIndex = 41;

private:
    QList<EditMenuItem> mnuEdits_;
    EditSubmenu mnuEdits_Quotes_;
    EditSubmenu mnuEdits_Dics_;
    EditSubmenu mnuEdits_Links_;
    QHash<QString, int> MenuTagIndex_;
};

} // namespace pelisato
