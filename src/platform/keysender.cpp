// SPDX-License-Identifier: MIT
#include "platform/keysender.h"

#include "platform/virtualkey.h"

#include <QApplication>

namespace pelisato {

namespace {

// Text of the keys the text area turns into a character when the input method passes them on.
QString textOf(int virtualKey)
{
    switch (virtualKey) {
    case vk::Return:
        return QStringLiteral("\r");
    case vk::Back:
        return QStringLiteral("\b");
    case vk::Tab:
        return QStringLiteral("\t");
    case vk::Escape:
        return QString(QChar(0x1B));
    default:
        return {};
    }
}

} // namespace

VirtualKeyEvent::VirtualKeyEvent(int virtualKey, bool release, Qt::KeyboardModifiers modifiers)
    : QKeyEvent(release ? QEvent::KeyRelease : QEvent::KeyPress, qtKeyOf(virtualKey),
                isKeypadKey(virtualKey) ? modifiers | Qt::KeypadModifier : modifiers, 0,
                quint32(virtualKey), 0, textOf(virtualKey)),
      virtualKey_(virtualKey)
{
}

FocusKeySender::FocusKeySender(QWidget *fallbackTarget) : fallback_(fallbackTarget) {}

Qt::KeyboardModifiers FocusKeySender::synthesisedModifiers() const
{
    Qt::KeyboardModifiers modifiers;
    if (down_.contains(vk::Shift))
        modifiers |= Qt::ShiftModifier;
    if (down_.contains(vk::Control))
        modifiers |= Qt::ControlModifier;
    if (down_.contains(vk::Menu))
        modifiers |= Qt::AltModifier;
    return modifiers;
}

void FocusKeySender::sendKey(int virtualKey, bool release)
{
    // The table changes before the event goes out, so a handler that asks for the key state
    // during its own key-down already sees the key down (as the desktop reports it).
    if (release)
        down_.remove(virtualKey);
    else
        down_.insert(virtualKey);
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = fallback_;
    if (!target)
        return;
    // Qt reports a modifier key's own event with that modifier flipped (and the application
    // takes its modifier state from key events), so the flag is flipped here to come out as
    // the table says.
    Qt::KeyboardModifiers modifiers = synthesisedModifiers();
    if (virtualKey == vk::Shift)
        modifiers ^= Qt::ShiftModifier;
    else if (virtualKey == vk::Control)
        modifiers ^= Qt::ControlModifier;
    else if (virtualKey == vk::Menu)
        modifiers ^= Qt::AltModifier;
    VirtualKeyEvent event(virtualKey, release, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace pelisato
