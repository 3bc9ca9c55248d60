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

private:
    void fillLists(EditMenu &menu) const;
    void dicClicked(int index);
    void linkClicked(int index);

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
