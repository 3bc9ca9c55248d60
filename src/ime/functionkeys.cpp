// SPDX-License-Identifier: MIT
#include "ime/functionkeys.h"

#include "platform/virtualkey.h"
#include "text/kanaconvert.h"

#include <QStringList>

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

QList<Composer::Element> functionConversion(const QList<Composer::Element> &source, int functionKey,
                                            int cycle, const RomajiTable &table)
{
    QString raw;
    for (const Composer::Element &e : source)
        raw += e.raw;

    QList<Composer::Element> converted;
    if (functionKey <= vk::F8) {
        // Letters typed as letters are read as romaji; kana stay the kana they are.
        QString hiragana;
        QString run;
        bool runAlphanumeric = false;
        auto flush = [&] {
            hiragana += runAlphanumeric ? table.toHiragana(run) : ToHiragana(ToFullWidth(run));
            run.clear();
        };
        for (const Composer::Element &e : source) {
            if (!run.isEmpty() && e.alphanumeric != runAlphanumeric)
                flush();
            runAlphanumeric = e.alphanumeric;
            run += e.alphanumeric ? e.raw : e.text;
        }
        flush();
        const QString text = functionKey == vk::F6   ? hiragana
                             : functionKey == vk::F7 ? ToKatakana(hiragana)
                                                     : ToHalfKatakana(hiragana);
        const QStringList chars = Composer::characters(text);
        for (int i = 0; i < chars.size(); ++i)
            converted.append({chars.at(i), i == 0 ? raw : QString(), false});
    } else {
        const QStringList forms = caseForms(raw);
        const QString cased = forms.at(cycle % forms.size());
        for (const QString &half : Composer::characters(cased))
            converted.append({functionKey == vk::F9 ? ToFullWidth(half) : half, half, true});
    }
    return converted;
}

void FunctionKeyCycle::press(int functionKey, const QList<Composer::Element> &current)
{
    if (lastKey_ == 0) {
        source_ = current;
        count_ = 0;
    } else {
        count_ = functionKey == lastKey_ ? count_ + 1 : 0;
    }
    lastKey_ = functionKey;
}

} // namespace pelisato
