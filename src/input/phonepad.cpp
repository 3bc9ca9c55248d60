// SPDX-License-Identifier: MIT
#include "input/phonepad.h"

#include "core/keyboard.h"
#include "core/keykinds.h"
#include "input/textoutput.h"
#include "input/voicingkeys.h"
#include "text/kanaconvert.h"

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

// The last column of the multi-tap pad; the pager pad takes the columns after it.
constexpr int lastMultiTapColumn = 4;

} // namespace

PhonePad::PhonePad(Keyboard &keyboard, TextOutput &output, VoicingKeys &voicing)
    : keyboard_(keyboard), output_(output), voicing_(voicing)
{
}

PhonePad::Outcome PhonePad::commandKey(const QString &tag)
{
    WindowState &state = keyboard_.state();
    KeyEntry &picked = state.PickedEntry;
    const bool phoneKind = keyboard_.pressedKind() == PhonePads;

    if (phoneKind && (tag == u"K＊"_s || tag == u"P＊"_s)) {
        state.TapComplete = true;
        voicing_.run(VoicingKeys::PhoneStar);
        return Outcome::Ended;
    }
    if (phoneKind && tag == u"K＃"_s) {
        state.TapComplete = false;
        return reverseStep();
    }
    if (phoneKind && tag == u"P＃"_s) {
        state.TapComplete = false;
        const int position = state.keys.FindKeyEntry(u" "_s);
        if (position < 0)
            return Outcome::Ended; // never write the Tag itself
        picked = state.keys.entry(position);
        return Outcome::Output;
    }
    if (tag == u"K○"_s) {
        state.TapComplete = false;
        if (output_.ReadComposition().text.isEmpty())
            return Outcome::Ended;
        picked.Strokes = state.keys.strokesOf(QString(QChar(0x0D)));
        picked.AsText = false;
        return Outcome::Output;
    }
    if (tag == u"K→"_s) {
        state.TapComplete = false;
        const bool composing = !output_.ReadComposition().text.isEmpty();
        picked.Strokes = state.keys.strokesOf(composing ? u"→"_s : u" "_s);
        picked.AsText = false;
        return Outcome::Output;
    }
    return Outcome::NotMatched;
}

// ＃ on the multi-tap pad: the character before the caret steps back one place in its row.
PhonePad::Outcome PhonePad::reverseStep()
{
    WindowState &state = keyboard_.state();
    KeyEntry &picked = state.PickedEntry;
    const Composition composition = output_.ReadComposition();
    if (composition.caret <= 0 || composition.text.isEmpty())
        return Outcome::Ended;
    // The back space removes the character before the caret, so that is the one stepped back
    // (at the end of the composition it is also its last character).
    const QString last = composition.beforeCaret();
    if (const int position = state.keys.FindKeyEntry(u"K"_s + last); position >= 0)
        picked = state.keys.entry(position);

    picked.Strokes.clear();
    const QStringList &cycle = picked.CycleList;
    // Searched from the end: the repeated last member lets the step back from the row's first
    // member reach its last one.
    for (int p = int(cycle.size()) - 1; p >= 1; --p) {
        if (cycle.at(p) != last)
            continue;
        const QString previous = state.keys.strokesOf(cycle.at(p - 1));
        if (!previous.isEmpty())
            picked.Strokes = VoicingKeys::backSpaceStrokes(state.keys) + previous;
        break;
    }
    if (picked.Strokes.isEmpty())
        return Outcome::Ended;
    picked.AsText = false;
    return Outcome::Output;
}

PhonePad::Outcome PhonePad::tapStep(int index, const QString &face)
{
    WindowState &state = keyboard_.state();
    KeyEntry &picked = state.PickedEntry;
    const bool phoneKind = keyboard_.pressedKind() == PhonePads;
    const bool gridKey = index < gridKeyCount;

    if (phoneKind && gridKey && index % 10 <= lastMultiTapColumn && !state.SameKeyAgain) {
        state.TapComplete = false; // a first tap: a new character
        return Outcome::Output;
    }
    if (phoneKind && gridKey && index % 10 > lastMultiTapColumn && state.TapComplete) {
        state.TapComplete = false; // a new row digit
        return Outcome::Output;
    }
    state.TapComplete = !gridKey;

    const Composition composition = output_.ReadComposition();
    if (composition.caret <= 0 || composition.text.isEmpty())
        return Outcome::Output;
    const QString previous = composition.beforeCaret();
    const QString pair = previous + face;
    const StrokeString backSpaces = VoicingKeys::backSpaceStrokes(state.keys);

    // The pager cells whose characters need more than a key press: the voicing marks after a
    // character and the full-width space.
    if (pair == u"０た"_s) {
        state.TapComplete = true;
        voicing_.run(VoicingKeys::PagerVoiced);
        return Outcome::Ended;
    }
    if (pair == u"０な"_s) {
        state.TapComplete = true;
        voicing_.run(VoicingKeys::PagerSemiVoiced);
        return Outcome::Ended;
    }
    if (pair == u"８や"_s) {
        output_.SendStrokes(backSpaces);
        output_.WriteComposition(u"　"_s);
        return Outcome::Ended;
    }

    const QStringList &cycle = picked.CycleList;
    for (int p = 0; p + 1 < cycle.size(); ++p) {
        if (cycle.at(p) != previous)
            continue;
        // A copy: the output below yields, and another press may replace PickedEntry meanwhile.
        const QString next = cycle.at(p + 1);
        if (next >= u"Ａ"_s && next <= u"Ｚ"_s) {
            // A pager letter is written as text, full width and in lower case, whatever mode
            // the letter keys would type in.
            output_.SendStrokes(backSpaces);
            output_.WriteComposition(toLowerLatin(next));
            return Outcome::Ended;
        }
        if (const QString strokes = state.keys.strokesOf(next); !strokes.isEmpty())
            picked.Strokes = backSpaces + strokes;
        state.TapComplete = true;
        break;
    }
    return Outcome::Output;
}

} // namespace pelisato
