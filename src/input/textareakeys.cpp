// SPDX-License-Identifier: MIT
#include "input/textareakeys.h"

#include "input/editabletext.h"
#include "input/textareacallouts.h"
#include "input/textoutput.h"
#include "input/undohistory.h"
#include "platform/keystate.h"
#include "platform/virtualkey.h"

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

constexpr int shiftBit = 1;
constexpr int ctrlBit = 2;
constexpr int altBit = 4;

// The kind of edit a character makes: a Delete run (127), a Back Space run (8), else typing (0).
int runKindOf(int character)
{
    return character == 127 || character == 8 ? character : 0;
}

} // namespace

TextAreaKeys::TextAreaKeys(EditableText &text, UndoHistory &history, const KeyState &keyState,
                           TextOutput &output, const TextAreaCallOuts &callOuts)
    : text_(text), history_(history), keyState_(keyState), output_(output), callOuts_(callOuts)
{
}

bool TextAreaKeys::endsRun(int keyCode)
{
    static constexpr int ranges[][2] = {{3, 3},   {12, 12},   {16, 20},   {27, 29},   {33, 45},
                                        {91, 93}, {112, 127}, {144, 145}, {240, 240}, {242, 242}};
    for (const auto &range : ranges) {
        if (keyCode >= range[0] && keyCode <= range[1])
            return true;
    }
    return false;
}

void TextAreaKeys::run(const QString &tag)
{
    if (commands_)
        commands_->runEditCommand(tag);
}

bool TextAreaKeys::runShortcut(int keyCode, int shift)
{
    const bool withShift = shift & shiftBit;
    const bool ctrl = shift & ctrlBit;
    const bool alt = shift & altBit;
    if ((ctrl && keyCode == 'Z') || (alt && keyCode == vk::Back)) {
        if (history_.canUndo())
            run(u"Undo"_s);
    } else if (ctrl && keyCode == 'Y') {
        if (history_.canRedo())
            run(u"Redo"_s);
    } else if ((ctrl && keyCode == 'X') || (withShift && keyCode == vk::Delete)) {
        run(u"Cut"_s);
    } else if (ctrl && (keyCode == 'C' || keyCode == vk::Insert)) {
        run(u"Copy"_s);
    } else if (ctrl && keyCode == 'Q') {
        callOuts_.copyWithQuote(2);
    } else if (ctrl && keyCode == 'V') {
        run(u"Paste"_s);
    } else if (withShift && keyCode == vk::Insert) {
        ShiftInsertPaste_ = true;
        run(u"Paste"_s);
    } else if (ctrl && keyCode == 'A') {
        run(u"SelectAll"_s);
    } else if (keyCode == vk::F5) {
        run(u"Date"_s);
    } else if (withShift && keyCode == vk::F10) {
        callOuts_.rightClick();
    } else {
        return false;
    }
    return true;
}

void TextAreaKeys::keyDown(int &keyCode, int shift)
{
    if (keyState_.isKeyDown(vk::F10))
        keyCode = vk::F10;
    ShortcutTaken = false;
    ShiftInsertPaste_ = false;

    if (runShortcut(keyCode, shift)) {
        ShortcutTaken = true;
        return;
    }
    if (keyCode == vk::F1) {
        callOuts_.showHelp();
    } else if (keyCode >= vk::F6 && keyCode <= vk::F10) {
        // With something composed the key goes on to the input method, which converts it.
        if (output_.ReadComposition().text.isEmpty()) {
            output_.setInputMode(4 + keyCode - vk::F6);
            ShortcutTaken = true;
            return;
        }
    } else if (endsRun(keyCode)) {
        TypingState_ = 0;
        return;
    }

    if (TypingState_ == 0)
        TypingState_ = 1;
    // The text area raises no key-press for Delete. Unlike a typed character, an auto-repeated
    // Delete is captured here too: its deletions would otherwise be lost to undo.
    if (keyCode == vk::Delete) {
        int character = 127;
        keyPress(character);
    }
}

void TextAreaKeys::startRun(int character)
{
    TypingState_ = 2;
    RunFirstKey = character;
    RunStart = text_.selectionStart();
    RunReplaced = text_.selectedText();
    RunText.clear();
}

void TextAreaKeys::keyPress(int &character)
{
    if (ShortcutTaken) {
        character = 0;
        return;
    }
    // A Back Space or Delete inside a typing run (or a character inside a deletion run) starts
    // a record of its own, so undo never removes what a run did not insert.
    if (TypingState_ == 2 && runKindOf(character) != runKindOf(RunFirstKey)) {
        RecordEdit(RunFirstKey, RunStart, RunReplaced, RunText);
        TypingState_ = 1;
    }
    if (TypingState_ == 1)
        startRun(character);
    if (TypingState_ != 2)
        return;

    switch (runKindOf(RunFirstKey)) {
    case 127:
        if (text_.selectionLength() == 0)
            RunText += text_.characterAfter(text_.selectionStart());
        break;
    case 8:
        if (text_.selectionLength() == 0 && text_.selectionStart() != 0)
            RunText.prepend(text_.characterBefore(text_.selectionStart()));
        break;
    default:
        if (character == 13)
            RunText += u'\n';
        else if (character >= 0x20 || character == 9) // Ctrl+letter codes enter nothing
            RunText += QChar(char16_t(character));
        break;
    }
}

void TextAreaKeys::keyUp(int keyCode, int)
{
    if (keyCode == vk::Apps)
        return;
    if (TypingState_ == 2)
        RecordEdit(RunFirstKey, RunStart, RunReplaced, RunText);
}

void TextAreaKeys::RecordEdit(int kind, int start, const QString &removed, const QString &inserted)
{
    TypingState_ = 0;
    history_.RecordEdit(kind, start, removed, inserted);
}

} // namespace pelisato
