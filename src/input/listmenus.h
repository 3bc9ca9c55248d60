// SPDX-License-Identifier: MIT
#pragma once

#include "input/optionmenu.h"
#include "settings/settingsfolder.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pelisato {

// The list menus: each time a menu that shows a user's list is about to open, one reader turns
// a settings file into items of a menu item array, one item per line, from a first index on.
// A menu item array is any type with `item(int)` (the item at an index, created hidden when
// new, never removed) and `hideFrom(int)`, whose items have `caption`, `tag` and `visible`:
// the option menu and the edit menu's submenus.

// At most this many lines become items; a longer file (not one the settings windows write)
// would make a menu no screen can show and that takes minutes to build.
inline constexpr int maxListItems = 1000;

// Captions show at most this many characters of a line, then "…"; a menu lays out a caption
// of a million characters for seconds. The Tag keeps the whole line.
inline constexpr int maxCaptionLength = 256;

// The line cut to maxCaptionLength characters and "…", or the line when it is short enough.
QString shortenedForCaption(const QString &line);

// The lines of a settings file: a line ends at CR LF, CR or LF; a break after the last line
// starts no further line. At most limit lines.
QStringList listLines(const QString &text, qsizetype limit = maxListItems);

// The caption of a browser entry: its name, the text before the first GS ("&" marks the
// access key as in any caption); a lone "-" shown as "- ", so that it never is a separator.
QString browserCaption(const QString &line);

// The one procedure behind the three readers. Without a file the menu stays as it was.
// Otherwise items first, first + 1, ... show the lines (caption by the rule, Tag the whole
// line) and every later item is hidden; a file without lines read from index 0 changes nothing.
// Returns the number of lines shown, or -1 when there was no file.
template <typename ItemArray>
int fillListMenu(ItemArray &menu, int first, const std::optional<QString> &file,
                 QString (*caption)(const QString &))
{
    if (!file)
        return -1;
    int index = first;
    for (const QString &line : listLines(*file)) {
        auto &item = menu.item(index);
        item.caption = caption(shortenedForCaption(line));
        item.tag = line;
        item.visible = true;
        ++index;
    }
    if (index != 0)
        menu.hideFrom(index);
    return index - first;
}

// Fills the menu from "Quote.ini".
template <typename ItemArray>
int FillQuoteMenu(ItemArray &menu, int first, const SettingsFolder &settings)
{
    return fillListMenu(menu, first, settings.read(QStringLiteral("Quote.ini")),
                        OptionMenu::captionOf);
}

// Fills the menu from "UserDic.ini".
template <typename ItemArray>
int FillDicMenu(ItemArray &menu, int first, const SettingsFolder &settings)
{
    return fillListMenu(menu, first, settings.read(QStringLiteral("UserDic.ini")),
                        OptionMenu::captionOf);
}

// Fills the menu from "Browse.ini"; an item's Tag is the whole entry line.
template <typename ItemArray>
int FillBrowserMenu(ItemArray &menu, int first, const SettingsFolder &settings)
{
    return fillListMenu(menu, first, settings.read(QStringLiteral("Browse.ini")), browserCaption);
}

} // namespace pelisato
