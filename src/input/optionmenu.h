// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pelisato {

// One item of the character-option menu.
struct OptionItem
{
    QString caption; // what the user sees ("&" doubled, a lone "-" shown as "- ")
    QString tag;     // the text the item stands for
    bool visible = false;
};

// Shows the menu as a popup at the mouse pointer and returns the index of the chosen item, or
// -1 when the popup was dismissed. The real one is a QMenu; tests script the choice.
class MenuPopup
{
public:
    virtual ~MenuPopup() = default;
    virtual int popup(const QList<OptionItem> &items) = 0;
};

// The character-option menu's items: the array only grows; a shorter fill hides the surplus.
class OptionMenu
{
public:
    OptionMenu();

    // Fills items 0..n-1 from options and hides every later item.
    void fill(const QStringList &options);

    // Sets one item from user text (captions escape "&" and a lone "-"; Tag as given).
    void setItem(int index, const QString &caption, const QString &tag);

    // The item at index, created hidden (empty caption and Tag) when it does not exist yet.
    OptionItem &item(int index);

    // Hides every item from index on.
    void hideFrom(int index);

    // The items, visible or not.
    const QList<OptionItem> &items() const { return items_; }

    // The caption of an item made from user text.
    static QString captionOf(const QString &text);

    // The Tag of an item made from an option: the text before its first "(" when the option
    // holds one and is longer than two characters, else the option itself.
    static QString tagOf(const QString &option);

private:
    QList<OptionItem> items_;
};

} // namespace pelisato
