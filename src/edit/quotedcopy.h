// SPDX-License-Identifier: MIT
#pragma once

#include "settings/settingsfolder.h"

#include <QString>

#include <functional>
#include <optional>

namespace pelisato {

class EditSubmenu;

// The quoted copy: the quote submenu's last-mark item (item 2), its click, and Ctrl+Q.
class QuotedCopy
{
public:
    // What the quoted copy reaches outside the menu.
    struct Io
    {
        std::function<QString()> selectedText;             // the text area's selection, LF breaks
        std::function<void(const QString &)> setClipboard; // replaces the clipboard's text
        std::function<void()> openUserDefinitions;         // the "登録" item
    };

    // quotes is the quote submenu; the last mark is kept in "LastQuote.ini" of settings.
    QuotedCopy(EditSubmenu &quotes, SettingsFolder settings, Io io);

    // Sets item 2 to mark ("> " for an empty one); without a mark, to the one in the file
    // (code page 932, nothing else), "> " when it is missing or empty.
    void LoadLastQuote(const std::optional<QString> &mark = std::nullopt);

    // The click of quote item index: item 1 opens the user definitions; any other copies the
    // selection with the item's mark in front of every line and remembers that mark.
    void CopyWithQuote(int index);

    // The mark of item 2.
    QString lastMark() const;

private:
    EditSubmenu &quotes_;
    SettingsFolder settings_;
    Io io_;
};

} // namespace pelisato
