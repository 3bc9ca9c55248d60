// SPDX-License-Identifier: MIT
#include "widgets/editpopup.h"

#include "edit/editmenu.h"
#include "platform/virtualkey.h"

#include <QCursor>

namespace pelisato {

void CommittingKeySender::sendKey(int virtualKey, bool release)
{
    if (virtualKey == vk::Escape && !release && textArea_)
        textArea_->commitComposition();
    keys_.sendKey(virtualKey, release);
}

EditPopup::EditPopup(TextArea *textArea, EditMenu &menu, const KeyState &keyState, KeySender &keys,
                     Handlers handlers)
    : textArea_(textArea), menu_(menu), handlers_(std::move(handlers)), filter_(textArea),
      rightPress_(textArea), popup_(textArea), keys_(textArea, keys),
      request_(keyState, keys_, filter_, [this] { show(); })
{
    // Qt's own menu of the text area never opens; the edit popup takes its place.
    textArea->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(&rightPress_, &RightPressWatcher::rightPressed, &request_,
            &EditPopupRequest::rightButtonDown);
    textArea->addKeyHandler(this);
}

EditPopup::~EditPopup()
{
    if (textArea_)
        textArea_->removeKeyHandler(this);
}

void EditPopup::keyUp(int keyCode, int)
{
    if (keyCode == vk::Apps)
        request_.menuKeyUp();
}

void EditPopup::show()
{
    prepareEditPopup(menu_, handlers_.facts ? handlers_.facts() : EditPopupFacts{},
                     handlers_.fillLists);
    // At the mouse pointer, also when asked for from the keyboard.
    const auto choice = popup_.exec(menu_, QCursor::pos());
    if (!choice)
        return;
    const std::function<void(int)> *handler = &handlers_.runEditCommand;
    switch (choice->submenu) {
    case EditMenu::quotesIndex:
        handler = &handlers_.quoteClicked;
        break;
    case EditMenu::dicIndex:
        handler = &handlers_.dicClicked;
        break;
    case EditMenu::linksIndex:
        handler = &handlers_.linkClicked;
        break;
    default:
        break;
    }
    if (*handler)
        (*handler)(choice->index);
}

} // namespace pelisato
