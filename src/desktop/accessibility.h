// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace pelisato {

class KeySet;
class MainWindow;

// Makes the keyboard readable and usable by screen readers: keys are buttons with a press
// action, kind buttons are checkable, the window is a frame, the text area shows its
// composition and the candidate list its rows. Call once, before the window is built.
void installAccessibility();

// Tells screen readers when a key of window changes, so that a kind button's check, a held
// key's pressed state or a new face is announced as it changes, not only when asked. Nothing is
// done while no screen reader listens.
void announceKeyChanges(KeySet &keys, MainWindow &window);

// The interface for object, whose class (or a base of it) is className, or nullptr for the
// toolkit's own.
QAccessibleInterface *accessibleInterfaceFor(const QString &className, QObject *object);

} // namespace pelisato
