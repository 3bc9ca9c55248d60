// SPDX-License-Identifier: MIT
// F6 to F10: the composition, or during conversion the current segment, as hiragana, katakana,
// half-width katakana, or the letters typed in full or half width. Pressing the same key again
// cycles the letters through their case forms.
#include "ime/inputmethod.h"

#include "ime/conversion.h"
#include "platform/virtualkey.h"
#include "text/kanaconvert.h"

namespace pelisato {

namespace {

// The case forms F9 and F10 cycle through: as typed, lower, upper, capitalised; a form equal
// to an earlier one is left out.
QStringList caseForms(const QString &raw)
{
    QStringList forms{raw, toLowerLatin(raw), toUpperLatin(raw),
                      toUpperLatin(raw.left(1)) + toLowerLatin(raw.mid(1))};
    forms.removeDuplicates();
    return forms;
}

} // namespace

void InputMethod::advanceFunctionCycle(int functionKey, const QList<Element> &source)
{
    if (lastFunctionKey_ == 0) {
        functionSource_ = source;
        functionCycle_ = 0;
    } else {
        functionCycle_ = functionKey == lastFunctionKey_ ? functionCycle_ + 1 : 0;
    }
    lastFunctionKey_ = functionKey;
}

QList<InputMethod::Element> InputMethod::functionConversion(const QList<Element> &source,
                                                            int functionKey) const
{
    QString raw;
    for (const Element &e : source)
        raw += e.raw;

    QList<Element> converted;
    if (functionKey <= vk::F8) {
        // Letters typed as letters are read as romaji; kana stay the kana they are.
        QString hiragana;
        QString run;
        bool runAlphanumeric = false;
        auto flush = [&] {
            hiragana += runAlphanumeric ? table().toHiragana(run) : ToHiragana(ToFullWidth(run));
            run.clear();
        };
        for (const Element &e : source) {
            if (!run.isEmpty() && e.alphanumeric != runAlphanumeric)
                flush();
            runAlphanumeric = e.alphanumeric;
            run += e.alphanumeric ? e.raw : e.text;
        }
        flush();
        const QString text = functionKey == vk::F6   ? hiragana
                             : functionKey == vk::F7 ? ToKatakana(hiragana)
                                                     : ToHalfKatakana(hiragana);
        const QStringList chars = characters(text);
        for (int i = 0; i < chars.size(); ++i)
            converted.append({chars.at(i), i == 0 ? raw : QString(), false});
    } else {
        const QStringList forms = caseForms(raw);
        const QString cased = forms.at(functionCycle_ % forms.size());
        for (const QString &half : characters(cased))
            converted.append({functionKey == vk::F9 ? ToFullWidth(half) : half, half, true});
    }
    return converted;
}

void InputMethod::convertWhole(int functionKey)
{
    finalizePending();
    advanceFunctionCycle(functionKey, elements_);
    elements_ = functionConversion(functionSource_, functionKey);
    caret_ = int(elements_.size());
    latin_ = false;
    changed();
}

void InputMethod::convertSegment(int functionKey)
{
    advanceFunctionCycle(functionKey, segmentElements(conversion_->currentSegment()));
    QString text;
    for (const Element &e : functionConversion(functionSource_, functionKey))
        text += e.text;
    conversion_->chooseText(text);
    listOpen_ = false;
    changed();
}

} // namespace pelisato
