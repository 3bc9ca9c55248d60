// SPDX-License-Identifier: MIT
#pragma once

// A TextOutput for tests that runs the real input method without a screen: key strokes go
// through the real stroke sender into InputMethod::processKey, compositions are read and written
// through the real composition writer over the engine's input context. It records what left the
// keyboard (stroke strings, written texts, single key events) and what the input method passed
// on or committed, so a test can check both the output and the resulting composition.

#include "ime/inputmethod.h"
#include "ime/inputmethodcontext.h"
#include "input/compositionwriter.h"
#include "input/strokesender.h"
#include "input/textoutput.h"
#include "platform/eventyield.h"
#include "platform/keysender.h"
#include "platform/virtualkey.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace pelisato::test {

// One synthesised key event as the text area's input method received it.
struct SentKey
{
    int virtualKey = 0;
    bool release = false;
    bool operator==(const SentKey &) const = default;
};

// Delivers synthesised keys to an input method the way the focused text area would: modifiers
// are held while they are down, every press goes to processKey with the modifiers held. Keys the
// engine does not consume would reach the text area itself; they are recorded.
class EngineKeySender final : public KeySender
{
public:
    explicit EngineKeySender(InputMethod &engine) : engine_(engine) {}

    void sendKey(int virtualKey, bool release) override
    {
        events.append({virtualKey, release});
        if (isModifierKey(virtualKey)) {
            if (release)
                held_.remove(virtualKey);
            else
                held_.insert(virtualKey);
            return;
        }
        if (release)
            return;
        const KeyModifiers modifiers{held_.contains(vk::Shift), held_.contains(vk::Control),
                                     held_.contains(vk::Menu)};
        if (!engine_.processKey(virtualKey, modifiers))
            passedOn.append(virtualKey);
    }

    // Whether a synthesised modifier is still down (a sender must release all it pressed).
    bool anyModifierDown() const { return !held_.isEmpty(); }

    QList<SentKey> events; // every press and release, in order
    QList<int> passedOn;   // presses the engine left to the text area

private:
    InputMethod &engine_;
    QSet<int> held_;
};

// The yield of the stroke sender and the writer: there is no event loop to run here.
class CountingYield final : public EventYield
{
public:
    void yield() override { ++count; }
    int count = 0;
};

class ImeOutput final : public TextOutput
{
public:
    ImeOutput()
        : context_(engine_), keys_(engine_), sender_(keys_, yield_),
          writer_(context_, keys_, yield_)
    {
        QObject::connect(&engine_, &InputMethod::committed,
                         [this](const QString &text) { committed += text; });
    }

    Composition ReadComposition() override { return writer_.ReadComposition(); }

    void WriteComposition(const QString &text) override
    {
        written.append(text);
        writer_.WriteComposition(text);
    }

    bool SendStrokes(const StrokeString &strokes) override
    {
        strokes_.append(strokes);
        return sender_.SendStrokes(strokes);
    }

    void setInputMode(InputMode mode) override { engine_.setMode(mode); }

    InputMethod &engine() { return engine_; }
    const EngineKeySender &keys() const { return keys_; }

    // The composition as the engine shows it, and its caret.
    QString composition() const { return engine_.compositionText(); }
    int caret() const { return engine_.caret(); }

    // Replaces the composition by text (each character entered at the caret, as set-string
    // does) and puts the caret caret characters from its start (-1: at the end).
    void setComposition(const QString &text, int caret = -1)
    {
        engine_.cancel();
        for (QChar c : text)
            engine_.setString(QString(c));
        if (caret >= 0)
            for (int i = int(text.size()); i > caret; --i)
                engine_.processKey(vk::Left);
        forget();
    }

    // The stroke strings sent, with every key written as its code (a back space is 0x08).
    const QList<StrokeString> &sentStrokes() const { return strokes_; }

    // Forgets what was recorded so far; the composition stays.
    void forget()
    {
        strokes_.clear();
        written.clear();
        committed.clear();
        keys_.events.clear();
        keys_.passedOn.clear();
    }

    QStringList written; // texts given to WriteComposition, in order
    QString committed;   // text the engine committed to the text area

private:
    InputMethod engine_;
    InputMethodContext context_;
    EngineKeySender keys_;
    CountingYield yield_;
    StrokeSender sender_;
    CompositionWriter writer_;
    QList<StrokeString> strokes_;
};

} // namespace pelisato::test
