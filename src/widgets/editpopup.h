// SPDX-License-Identifier: MIT
#pragma once

#include "edit/editpopupfacts.h"
#include "edit/popuprequest.h"
#include "platform/keysender.h"
#include "widgets/editpopupmenu.h"
#include "widgets/textarea.h"
#include "widgets/textareamenufilter.h"

#include <functional>

namespace pelisato {

class EditMenu;
class KeySender;
class KeyState;

// The keys the popup request injects: its Escape commits the text area's composition first, so
// that what is being typed goes into the text instead of being cancelled.
class CommittingKeySender final : public KeySender
{
public:
    CommittingKeySender(TextArea *textArea, KeySender &keys) : textArea_(textArea), keys_(keys) {}
    void sendKey(int virtualKey, bool release) override;

private:
    QPointer<TextArea> textArea_;
    KeySender &keys_;
};

// The text area's edit popup: asked for by the right button, the application key (seen here)
// or Shift+F10 (through request()), carried by the request timers, then built from the edit
// menu and shown at the mouse pointer; a choice goes to its handler.
class EditPopup final : public QObject, public TextAreaKeyHandler
{
    Q_OBJECT
public:
    // What the popup reads and where its choices go.
    struct Handlers
    {
        std::function<EditPopupFacts()> facts;     // the selection and the edit history
        std::function<void(EditMenu &)> fillLists; // the three list readers, from item 12
        std::function<void(int)> runEditCommand;   // an edit menu item
        std::function<void(int)> quoteClicked;     // a quote submenu item
        std::function<void(int)> dicClicked;       // a dictionary submenu item
        std::function<void(int)> linkClicked;      // a links submenu item
    };

    EditPopup(TextArea *textArea, EditMenu &menu, const KeyState &keyState, KeySender &keys,
              Handlers handlers);
    ~EditPopup() override;

    // The request timers (Shift+F10 starts timRightClick through it).
    EditPopupRequest &request() { return request_; }

    void keyDown(int &, int) override {}
    void keyPress(int &) override {}
    void keyUp(int keyCode, int shift) override;

private:
    void show();

    QPointer<TextArea> textArea_;
    EditMenu &menu_;
    Handlers handlers_;
    TextAreaMenuFilter filter_;
    RightPressWatcher rightPress_;
    EditPopupMenu popup_;
    CommittingKeySender keys_;
    EditPopupRequest request_;
};

} // namespace pelisato
