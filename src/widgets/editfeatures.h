// SPDX-License-Identifier: MIT
#pragma once

#include "edit/quotedcopy.h"
#include "widgets/desktophelpopener.h"
#include "widgets/editpopup.h"

namespace pelisato {

class EditMenu;
class KeySender;
class KeyState;
struct TextAreaCallOuts;

// The text area's edit popup, the quoted copy and the help, wired to the text area, the edit
// menu and the text area's key call-outs (Ctrl+Q, Shift+F10, F1).
class EditFeatures final
{
public:
    // Everything the features reach; programFolder ends in one separator.
    struct Parts
    {
        TextArea *textArea;
        EditMenu &menu;
        const KeyState &keyState;
        KeySender &keys;
        TextAreaCallOuts &callOuts;
        QString programFolder;
    };

    explicit EditFeatures(const Parts &parts);

    // The start-up step that puts the last quote mark into the quote submenu.
    void LoadLastQuote() { quotes_.LoadLastQuote(); }

    EditPopup &popup() { return popup_; }

private:
    void fillLists(EditMenu &menu) const;
    QString selectedText() const;

    QPointer<TextArea> textArea_;
    QString programFolder_;
    DesktopHelpOpener helpOpener_;
    SettingsFolder settings_;
    QuotedCopy quotes_;
    EditPopup popup_;
};

} // namespace pelisato
