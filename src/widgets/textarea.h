// SPDX-License-Identifier: MIT
#pragma once

#include "input/textareakeyhandler.h"

#include <QList>
#include <QPlainTextEdit>
#include <QTimer>

#include <memory>
#include <optional>

namespace pelisato {

class CandidateList;
class Clipboard;
class InputContext;
class InputMethod;
class KanaKanjiConverter;

// The multi-line text area of the keyboard window. It keeps the keyboard focus and types
// through the program's own input method, in the input mode (4 hiragana, 5 katakana, 6
// half-width katakana, 7 full-width and 8 half-width alphanumeric) the keyboard sets. The
// composition is drawn inline at the caret, each segment underlined on its own with a gap
// before the next, the converting segment highlighted; the suggestion list opens under it.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);
    ~TextArea() override;

    // The input mode keys are composed in.
    int inputMode() const;

    // Switches the input mode.
    void setInputMode(int mode);

    // The input method serving the text area.
    InputMethod &inputMethod() const { return *ime_; }

    // The input context (composition in code-page-932 bytes) for the composition writer.
    InputContext &inputContext() const { return *context_; }

    // Converts with converter (not owned) instead of Anthy, which is otherwise started at the
    // first conversion.
    void setConverter(KanaKanjiConverter *converter);

    // Adds or removes an observer of the keyboard events (not owned).
    void addKeyHandler(TextAreaKeyHandler *handler);
    void removeKeyHandler(TextAreaKeyHandler *handler);

    // The candidate list popup.
    CandidateList *candidateList() const { return candidates_; }

    // The suggestion list popup.
    CandidateList *suggestionList() const { return suggestionList_; }

    // Where Shift+Insert pastes from (not owned; none pastes until set).
    void setClipboard(Clipboard *clipboard) { clipboard_ = clipboard; }

    // Commits whatever is composed or converted into the text as it stands; the converter
    // does not learn from it (the user chose nothing).
    void commitComposition();

Q_SIGNALS:
    // The text area is about to paste text by itself (Shift+Insert, a middle click, a drop).
    void pastingByItself(const QString &text);

    // The text area moved text inside itself (a drag): in one edit, the text removed from
    // start on was replaced by inserted.
    void editedByItself(int start, const QString &removed, const QString &inserted);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onCommitted(const QString &text);
    void deliverCommitted(const QString &text, bool insideKey);
    void showComposition();
    void passToTextBox(QKeyEvent *event);
    void pasteByItself(const QString &text);
    void flushHeldRelease();
    void placeCandidateList();
    void placeSuggestionList();
    QRect segmentRect(int start, int length) const;
    void ensureConverter();

    InputMethod *ime_;
    std::unique_ptr<InputContext> context_;
    std::unique_ptr<KanaKanjiConverter> ownConverter_;
    CandidateList *candidates_;
    CandidateList *suggestionList_;
    QList<TextAreaKeyHandler *> handlers_;
    bool inKey_ = false; // committed text waits until the key's key-down has been seen
    QString heldCommit_;
    bool preeditShown_ = false;
    bool movingInside_ = false; // a drop of text dragged inside the text area is under way
    // A key's release from the desktop, until it is known not to be a repeat.
    struct HeldRelease
    {
        int key;
        quint64 time;
        int virtualKey;
        int shift;
    };
    std::optional<HeldRelease> heldRelease_;
    QTimer heldReleaseTimer_;
    Clipboard *clipboard_ = nullptr;
};

} // namespace pelisato
