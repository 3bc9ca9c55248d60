// SPDX-License-Identifier: MIT
#pragma once

#include "settings/settingsfolder.h"

#include <QString>

#include <functional>
#include <optional>

namespace pelisato {

class Clipboard;
class EditSubmenu;
class EditableText;

// The quoted copy: the quote submenu's last-mark item (item 2), its click, and Ctrl+Q.
class QuotedCopy
{
public:
    // quotes is the quote submenu; the last mark is kept in "LastQuote.ini" of settings; the
    // selection of text is quoted onto clipboard (none owned). openUserDefinitions is the
    // "登録" item.
    QuotedCopy(EditSubmenu &quotes, SettingsFolder settings, const EditableText &text,
               Clipboard &clipboard, std::function<void()> openUserDefinitions);

    // Sets item 2 to mark ("> " for an empty one); without a mark, to the one in the file
    // (code page 932, nothing else), "> " when it is missing or empty.
    void LoadLastQuote(const std::optional<QString> &mark = std::nullopt);

    // The click of quote item index: item 1 opens the user definitions; any other copies the
    // selection with the item's mark in front of every line and remembers that mark.
    void CopyWithQuote(int index);

private:
    EditSubmenu &quotes_;
    SettingsFolder settings_;
    const EditableText &text_;
    Clipboard &clipboard_;
    std::function<void()> openUserDefinitions_;
};

} // namespace pelisato
