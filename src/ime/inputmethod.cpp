// SPDX-License-Identifier: MIT
// The engine's state and its key dispatch: what is composed or converted, commit and cancel,
// and entering text from outside (set-string). The keys themselves are handled in
// composing.cpp, functionkeys.cpp, conversionkeys.cpp and suggestions.cpp.
#include "ime/inputmethod.h"

#include "ime/conversion.h"
#include "platform/virtualkey.h"
#include "text/kanaconvert.h"

namespace pelisato {

namespace {

// Keys that change no composition by being pressed alone.
bool isModifierOnly(int virtualKey)
{
    return isModifierKey(virtualKey) || virtualKey == vk::Capital || virtualKey == vk::LWin;
}

// Characters a text box does not take: NUL and the other control characters would cut or
// garble what the converter sees, and a lone surrogate is no character at all.
bool isRefused(const QString &character)
{
    if (character.size() != 1)
        return false;
    const QChar c = character.at(0);
    return c.isSurrogate() || c.category() == QChar::Other_Control;
}

} // namespace

InputMethod::InputMethod(KanaKanjiConverter *converter, QObject *parent)
    : QObject(parent), converter_(converter)
{
}

const RomajiTable &InputMethod::table() const
{
    // The standard table is built at the first letter, not while the window starts.
    return table_ ? *table_ : RomajiTable::standard();
}

InputMethod::~InputMethod() = default;

void InputMethod::setConverter(KanaKanjiConverter *converter)
{
    if (conversion_)
        backToReading();
    converter_ = converter;
}

void InputMethod::setMode(int mode)
{
    if (mode >= Hiragana && mode <= HalfAlphanumeric)
        mode_ = mode;
}

bool InputMethod::hasComposition() const
{
    return conversion_ || !elements_.isEmpty() || !pending_.isEmpty();
}

QStringList InputMethod::characters(const QString &text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            result.append(text.mid(i, 2));
            ++i;
        } else {
            result.append(QString(text.at(i)));
        }
    }
    return result;
}

QString InputMethod::readingOf(const QList<Element> &elements)
{
    QString text;
    for (const Element &e : elements)
        text += e.text;
    return ToHiragana(ToFullWidth(text));
}

QString InputMethod::compositionText() const
{
    if (conversion_)
        return conversion_->text();
    QString text;
    for (int i = 0; i < elements_.size(); ++i) {
        if (i == caret_)
            text += pendingShown();
        text += elements_[i].text;
    }
    if (caret_ == elements_.size())
        text += pendingShown();
    return text;
}

int InputMethod::caret() const
{
    if (conversion_)
        return int(conversion_->text().size());
    int units = 0;
    for (int i = 0; i < caret_; ++i)
        units += int(elements_[i].text.size());
    return units + int(pendingShown().size());
}

bool InputMethod::isConverting() const
{
    return conversion_ != nullptr;
}

int InputMethod::segmentCount() const
{
    return conversion_ ? conversion_->segmentCount() : 0;
}

int InputMethod::currentSegment() const
{
    return conversion_ ? conversion_->currentSegment() : -1;
}

int InputMethod::segmentStart(int index) const
{
    return conversion_ ? conversion_->segmentStart(index) : 0;
}

int InputMethod::segmentLength(int index) const
{
    return conversion_ ? conversion_->segmentLength(index) : 0;
}

QString InputMethod::segmentReading(int index) const
{
    return conversion_ ? conversion_->segmentReading(index) : QString();
}

QStringList InputMethod::candidates() const
{
    return conversion_ ? conversion_->candidates() : QStringList();
}

int InputMethod::candidateIndex() const
{
    return conversion_ ? conversion_->candidateIndex() : -1;
}

void InputMethod::setString(const QString &text)
{
    QStringList accepted = characters(text);
    accepted.removeIf(isRefused);
    enterCharacters(accepted);
}

void InputMethod::reconvert(const QString &text)
{
    enterCharacters(characters(text));
}

void InputMethod::enterCharacters(const QStringList &characters)
{
    if (characters.isEmpty())
        return;
    if (conversion_)
        commitConversion(true);
    lastFunctionKey_ = 0;
    finalizePending();
    for (const QString &c : characters)
        insertElement({c, ToHalfWidth(c), false});
    changed();
}

void InputMethod::commit()
{
    commitComposition(true);
}

void InputMethod::forceCommit()
{
    commitComposition(false);
}

void InputMethod::commitComposition(bool learn)
{
    if (conversion_) {
        commitConversion(learn);
        return;
    }
    finalizePending();
    if (elements_.isEmpty())
        return;
    const QString text = compositionText();
    clearComposition();
    // The text lands before the composition is seen to go, so its going reads as a commit.
    Q_EMIT committed(text);
    changed();
}

void InputMethod::cancel()
{
    conversion_.reset();
    clearComposition();
    changed();
}

void InputMethod::clearComposition()
{
    elements_.clear();
    reading_.clear();
    pending_.clear();
    caret_ = 0;
    listOpen_ = false;
    lastFunctionKey_ = 0;
    latin_ = false;
}

void InputMethod::changed()
{
    if (conversion_ || (elements_.isEmpty() && pending_.isEmpty()))
        clearSuggestions();
    else
        requestSuggestions();
    Q_EMIT compositionChanged();
}

bool InputMethod::processKey(int virtualKey, KeyModifiers modifiers)
{
    if (virtualKey == vk::Capital)
        capsLock_ = !capsLock_;
    if (isModifierOnly(virtualKey))
        return false;
    // Shift+F10 asks the text area for its edit popup: what is composed goes into the text.
    if (virtualKey == vk::F10 && modifiers.shift) {
        commit();
        return false;
    }
    if (virtualKey < vk::F6 || virtualKey > vk::F10)
        lastFunctionKey_ = 0;
    if (conversion_)
        return processConverting(virtualKey, modifiers);
    if (!elements_.isEmpty() || !pending_.isEmpty()) {
        if (processSuggestionKey(virtualKey, modifiers))
            return true;
        return processComposing(virtualKey, modifiers);
    }
    return processWithoutComposition(virtualKey, modifiers);
}

} // namespace pelisato
