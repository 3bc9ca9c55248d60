// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

namespace pelisato {

class TextArea;

// The text area as a screen reader sees it: an editable multi-line text whose text, while
// something is being composed, holds the composition at the caret, with the caret inside the
// composition where the input method has it. Changes of the composition are announced as text
// updates.
class AccessibleTextArea final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleTextArea(TextArea *textArea);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    TextArea *textArea() const;
};

// The composition and its caret as the text area shows them (the caret at the end of the
// converting segment during conversion).
struct ShownComposition
{
    QString text;
    int caret = 0;
};
ShownComposition shownComposition(const TextArea &textArea);

} // namespace pelisato
