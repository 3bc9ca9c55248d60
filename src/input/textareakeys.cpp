// SPDX-License-Identifier: MIT
#include "input/textareakeys.h"

#include "core/inputmode.h"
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

// The kind of edit a run that begins with character makes.
EditKind runKindOf(int character)
{
    const auto kind = EditKind(character);
    return kind == EditKind::DeleteRun || kind == EditKind::BackSpaceRun ? kind
                                                                         : EditKind::Replacement;
}

// The input mode F6 to F10 select when nothing is composed.
InputMode modeOfFunctionKey(int keyCode)
{
    constexpr InputMode modes[] = {InputMode::Hiragana, InputMode::Katakana,
                                   InputMode::HalfKatakana, InputMode::FullAlphanumeric,
                                   InputMode::HalfAlphanumeric};
    return modes[keyCode - vk::F6];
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

TextAreaKeys::Shortcut TextAreaKeys::shortcutOf(int keyCode, int shift)
{
    const bool withShift = shift & shiftBit;
    const bool ctrl = shift & ctrlBit;
    const bool alt = shift & altBit;
    if ((ctrl && keyCode == 'Z') || (alt && keyCode == vk::Back))
        return Shortcut::Undo;
    if (ctrl && keyCode == 'Y')
        return Shortcut::Redo;
    if ((ctrl && keyCode == 'X') || (withShift && keyCode == vk::Delete))
        return Shortcut::Cut;
    if (ctrl && (keyCode == 'C' || keyCode == vk::Insert))
        return Shortcut::Copy;
    if (ctrl && keyCode == 'Q')
        return Shortcut::Quote;
    if (ctrl && keyCode == 'V')
        return Shortcut::Paste;
    if (withShift && keyCode == vk::Insert)
        return Shortcut::ShiftInsert;
    if (ctrl && keyCode == 'A')
        return Shortcut::SelectAll;
    if (keyCode == vk::F5)
        return Shortcut::Date;
    if (withShift && keyCode == vk::F10)
        return Shortcut::Menu;
    return Shortcut::None;
}

void TextAreaKeys::runShortcut(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::Undo:
        if (history_.canUndo())
            run(u"Undo"_s);
        break;
    case Shortcut::Redo:
        if (history_.canRedo())
            run(u"Redo"_s);
        break;
    case Shortcut::Cut:
        run(u"Cut"_s);
        break;
    case Shortcut::Copy:
        run(u"Copy"_s);
        break;
    case Shortcut::Quote:
        callOuts_.copyWithQuote(2);
        break;
    case Shortcut::Paste:
        run(u"Paste"_s);
        break;
    case Shortcut::ShiftInsert:
        ShiftInsertPaste_ = true;
        run(u"Paste"_s);
        break;
    case Shortcut::SelectAll:
        run(u"SelectAll"_s);
        break;
    case Shortcut::Date:
        run(u"Date"_s);
        break;
    case Shortcut::Menu:
        callOuts_.rightClick();
        break;
    case Shortcut::None:
        break;
    }
}

void TextAreaKeys::keyDown(int &keyCode, int shift)
{
    if (keyState_.isKeyDown(vk::F10))
        keyCode = vk::F10;
    ShortcutTaken = false;
    ShiftInsertPaste_ = false;

    if (const Shortcut shortcut = shortcutOf(keyCode, shift); shortcut != Shortcut::None) {
        // The run typed so far is an edit of its own, recorded before the command acts (an
        // undo then takes it back first).
        closeRun();
        runShortcut(shortcut);
        ShortcutTaken = true;
        return;
    }
    if (keyCode == vk::F1) {
        closeRun();
        callOuts_.showHelp();
    } else if (keyCode >= vk::F6 && keyCode <= vk::F10) {
        // With something composed the key goes on to the input method, which converts it.
        if (output_.ReadComposition().text.isEmpty()) {
            closeRun();
            output_.setInputMode(modeOfFunctionKey(keyCode));
            ShortcutTaken = true;
            return;
        }
    } else if (endsRun(keyCode)) {
        // The text box has made the run's edits already: they are recorded, never dropped.
        closeRun();
        return;
    }

    // The text box enters nothing for a Ctrl or Alt chord (Ctrl+H, Ctrl+M, Alt+Enter ...);
    // only Ctrl+Back Space and Ctrl+Delete delete, one character.
    chordEntersNothing_ =
        (shift & (ctrlBit | altBit)) && keyCode != vk::Back && keyCode != vk::Delete;
    if (TypingState_ == TypingRunState::Idle)
        TypingState_ = TypingRunState::Armed;
    // The text area raises no key-press for Delete. Unlike a typed character, an auto-repeated
    // Delete is captured here too: its deletions would otherwise be lost to undo.
    if (keyCode == vk::Delete) {
        int character = 127;
        keyPress(character);
    }
}

void TextAreaKeys::startRun(int character)
{
    TypingState_ = TypingRunState::Capturing;
    RunFirstKey = character;
    RunText.clear();
    if (composedOver_) {
        // The composition removed the selection when it began; the commit replaces it.
        composedOver_ = false;
        RunStart = composedStart_;
        RunReplaced = composedSelection_;
        return;
    }
    RunStart = text_.selectionStart();
    RunReplaced = text_.selectedText();
}

void TextAreaKeys::keyPress(int &character)
{
    if (!inCommit_) {
        if (ShortcutTaken) {
            character = 0;
            return;
        }
        if (chordEntersNothing_)
            return;
    }
    // A Back Space or Delete inside a typing run (or a character inside a deletion run) starts
    // a record of its own, so undo never removes what a run did not insert.
    if (TypingState_ == TypingRunState::Capturing &&
        runKindOf(character) != runKindOf(RunFirstKey)) {
        closeRun();
        TypingState_ = TypingRunState::Armed;
    }
    if (TypingState_ == TypingRunState::Armed)
        startRun(character);
    if (TypingState_ != TypingRunState::Capturing)
        return;

    switch (runKindOf(RunFirstKey)) {
    case EditKind::DeleteRun:
        if (text_.selectionLength() == 0)
            RunText += text_.characterAfter(text_.selectionStart());
        break;
    case EditKind::BackSpaceRun:
        if (text_.selectionLength() == 0 && text_.selectionStart() != 0)
            RunText.prepend(text_.characterBefore(text_.selectionStart()));
        break;
    case EditKind::Replacement:
        if (inCommit_) // committed text enters as it is, line breaks too
            RunText += QChar(char16_t(character));
        else if (character == 13)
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
    if (TypingState_ == TypingRunState::Capturing)
        closeRun();
}

void TextAreaKeys::selectionComposedOver(int start, const QString &selection)
{
    closeRun();
    composedOver_ = true;
    composedStart_ = start;
    composedSelection_ = selection;
}

void TextAreaKeys::compositionDropped()
{
    // Nothing takes the selection's place: its removal is an edit of its own.
    if (std::exchange(composedOver_, false))
        RecordEdit(EditKind::Replacement, composedStart_, composedSelection_, {});
}

void TextAreaKeys::commitBegins(bool insideKey)
{
    // A commit of its own is one record, apart from any run; one during a consumed key joins
    // that key's run (a held Space enters one record of spaces).
    if (!insideKey)
        closeRun();
    inCommit_ = true;
    if (TypingState_ == TypingRunState::Idle)
        TypingState_ = TypingRunState::Armed;
}

void TextAreaKeys::commitEnds(bool insideKey)
{
    inCommit_ = false;
    if (!insideKey)
        closeRun();
}

void TextAreaKeys::closeRun()
{
    // A typed run's record keeps the character that began it.
    if (TypingState_ == TypingRunState::Capturing)
        history_.RecordEdit(EditKind(RunFirstKey), RunStart, RunReplaced, RunText);
    TypingState_ = TypingRunState::Idle;
}

void TextAreaKeys::RecordEdit(EditKind kind, int start, const QString &removed,
                              const QString &inserted)
{
    closeRun();
    history_.RecordEdit(kind, start, removed, inserted);
}

} // namespace pelisato
