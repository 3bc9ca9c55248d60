// SPDX-License-Identifier: MIT
#pragma once

#include "edit/quotedcopy.h"
#include "widgets/desktophelpopener.h"
#include "widgets/editpopup.h"

namespace pelisato {

class Clipboard;
class EditMenu;
class EditableText;
class KeySender;
class KeyState;
class LinkLauncher;
class TextOutput;
class UndoHistory;
struct TextAreaCallOuts;

// The text area's edit popup, the quoted copy and the help, wired to the text area, the edit
// menu and the text area's key call-outs (Ctrl+Q, Shift+F10, F1).
class EditFeatures final
{
public:
    // Everything the features reach (none owned); programFolder ends in one separator.
    struct Parts
    {
        TextArea *textArea;
        EditMenu &menu;
        const KeyState &keyState;
        KeySender &keys;
        TextAreaCallOuts &callOuts;
        QString programFolder;
        SettingsFolder settings; // where the settings files live
        const EditableText &text;
        Clipboard &clipboard;
        const UndoHistory &history;
        TextOutput &output;                        // writes a dictionary entry
        LinkLauncher &links;                       // the links submenu's items
        std::function<void(int)> runEditCommand;   // an edit menu item was chosen
        std::function<void()> openUserDefinitions; // the "登録" items
    };

    explicit EditFeatures(Parts parts);

    // The start-up step that puts the last quote mark into the quote submenu.
    void LoadLastQuote() { quotes_.LoadLastQuote(); }

    // The popup's list step: the quote marks, the dictionary and the browser entries of the
    // settings folder into the three submenus of menu, from item 12 on.
    void fillLists(EditMenu &menu) const;

    // A dictionary submenu item was chosen: "登録" (1) opens the window, an entry (12 on) is
    // written as text.
    void dicClicked(int index);

    // A links submenu item was chosen: the launcher gets it with its Tag and the selection.
    void linkClicked(int index);

private:
    EditMenu &menu_;
    const EditableText &text_;
    TextOutput &output_;
    LinkLauncher &links_;
    std::function<void()> openUserDefinitions_;
    QString programFolder_;
    DesktopHelpOpener helpOpener_;
    SettingsFolder settings_;
    QuotedCopy quotes_;
    EditPopup popup_;
};

} // namespace pelisato
