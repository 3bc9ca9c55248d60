// SPDX-License-Identifier: MIT
#include "edit/popuprequest.h"

#include "platform/keysender.h"
#include "platform/keystate.h"
#include "platform/virtualkey.h"

namespace pelisato {

EditPopupRequest::EditPopupRequest(const KeyState &keyState, KeySender &keys, RequestFilter &filter,
                                   std::function<void()> showPopup, QObject *parent)
    : QObject(parent), keyState_(keyState), keys_(keys), filter_(filter),
      showPopup_(std::move(showPopup))
{
    // Interval 1: the next tick of the event loop's timers.
    for (QTimer *timer : {&timRightClick_, &timMenuKeyUp_, &timRightUp_})
        timer->setInterval(1);
    connect(&timRightClick_, &QTimer::timeout, this, &EditPopupRequest::tickRightClick);
    connect(&timMenuKeyUp_, &QTimer::timeout, this, &EditPopupRequest::tickMenuKeyUp);
    connect(&timRightUp_, &QTimer::timeout, this, &EditPopupRequest::tickRightUp);
}

void EditPopupRequest::rightButtonDown()
{
    installFilter();
    timRightClick_.start();
}

void EditPopupRequest::menuKeyUp()
{
    installFilter();
    timMenuKeyUp_.start();
}

void EditPopupRequest::shiftF10()
{
    timRightClick_.start();
}

void EditPopupRequest::tickRightClick()
{
    if (!keyState_.isKeyDown(vk::RButton))
        released(timRightClick_);
}

void EditPopupRequest::tickMenuKeyUp()
{
    if (!keyState_.isKeyDown(vk::Apps))
        released(timMenuKeyUp_);
}

void EditPopupRequest::tickRightUp()
{
    // The filter is off while the popup is shown and afterwards.
    if (filterInstalled_) {
        filter_.remove();
        filterInstalled_ = false;
    }
    timRightUp_.stop();
    showPopup_();
}

void EditPopupRequest::installFilter()
{
    // A request still under way has its filter in place: never stack a second one.
    if (filterInstalled_)
        filter_.remove();
    filter_.install();
    filterInstalled_ = true;
}

void EditPopupRequest::released(QTimer &waiting)
{
    waiting.stop();
    // Escape ends whatever the press or key may have begun (a menu, a drag) before ours opens.
    keys_.sendKey(vk::Escape, false);
    keys_.sendKey(vk::Escape, true);
    timRightUp_.start();
}

} // namespace pelisato
