// SPDX-License-Identifier: MIT
#include "desktop/accessibility.h"

#include "core/keyset.h"
#include "desktop/accessiblecandidatelist.h"
#include "desktop/accessiblekey.h"
#include "desktop/accessibletextarea.h"
#include "widgets/candidatelist.h"
#include "widgets/keybutton.h"
#include "widgets/mainwindow.h"
#include "widgets/textarea.h"

namespace pelisato {

using namespace Qt::StringLiterals;

QAccessibleInterface *accessibleInterfaceFor(const QString &className, QObject *object)
{
    if (className == u"pelisato::KeyButton")
        return new AccessibleKey(static_cast<KeyButton *>(object));
    if (className == u"pelisato::TextArea")
        return new AccessibleTextArea(static_cast<TextArea *>(object));
    if (className == u"pelisato::CandidateList")
        return new AccessibleCandidateList(static_cast<CandidateList *>(object));
    if (className == u"pelisato::MainWindow")
        return new QAccessibleWidget(static_cast<MainWindow *>(object), QAccessible::Window);
    return nullptr;
}

void announceKeyChanges(KeySet &keys, MainWindow &window)
{
    // Connected after the window's own mirroring, so the button already shows the change.
    QObject::connect(&keys, &KeySet::keyChanged, &window, [&window](KeyId id) {
        KeyButton *button = window.button(id);
        if (!button || !QAccessible::isActive())
            return;
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = true;
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
        // The name is the face (see AccessibleKey), which the change may have rewritten.
        QAccessibleEvent renamed(button, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });
}

void installAccessibility()
{
    QAccessible::installFactory(&accessibleInterfaceFor);
}

} // namespace pelisato
