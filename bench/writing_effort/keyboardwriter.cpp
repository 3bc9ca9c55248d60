// SPDX-License-Identifier: MIT
#include "keyboardwriter.h"

#include "composer/romajitable.h"
#include "core/stroketable.h"
#include "platform/virtualkey.h"

#include <algorithm>
#include <tuple>

namespace pelisato::effort {

KeyboardWriter::KeyboardWriter(const QString &way, KanaKanjiConverter &converter)
    : Writer(way, converter, false, false)
{
    for (const RomajiRule &rule : RomajiTable::standard().rules()) {
        const bool letters = std::all_of(rule.input.cbegin(), rule.input.cend(),
                                         [](QChar c) { return c >= u'a' && c <= u'z'; });
        if (!letters)
            continue;
        if (rule.next.isEmpty()) {
            // Of two as short, the usual spelling (ka, not ca; no small-kana prefix).
            const auto rank = [](const QString &input) {
                const bool unusual = std::any_of(input.cbegin(), input.cend(), [](QChar c) {
                    return QStringLiteral("clqx").contains(c);
                });
                return std::tuple(input.size(), unusual, input);
            };
            const QString known = shortest_.value(rule.output);
            if (known.isEmpty() || rank(rule.input) < rank(known))
                shortest_.insert(rule.output, rule.input);
        } else if (rule.output == u"っ" && rule.input == rule.next + rule.next) {
            doubling_.insert(rule.next.front());
        }
    }
    // A lone n gives ん only before a consonant; elsewhere it takes two.
    shortest_.insert(QStringLiteral("ん"), QStringLiteral("nn"));
}

QString KeyboardWriter::romajiAt(const QString &reading, int at, QString *kana) const
{
    for (int length = 2; length >= 1; --length) {
        const QString part = reading.mid(at, length);
        if (part.size() == length && shortest_.contains(part)) {
            *kana = part;
            return shortest_.value(part);
        }
    }
    *kana = reading.mid(at, 1);
    return {};
}

StrokeString KeyboardWriter::strokesOf(const QString &reading) const
{
    StrokeString strokes;
    for (int at = 0; at < reading.size();) {
        QString kana;
        QString romaji = romajiAt(reading, at, &kana);
        QString nextKana;
        const QString next = romajiAt(reading, at + int(kana.size()), &nextKana);
        if (kana == u"っ" && !next.isEmpty() && doubling_.contains(next.front()))
            romaji = next.front();
        else if (kana == u"ん" && !next.isEmpty() &&
                 !QStringLiteral("aiueony").contains(next.front()))
            romaji = QStringLiteral("n");
        if (romaji.isEmpty()) {
            // Not kana: the key of the stroke table.
            const KeyRegistry &keys = rig_.keyboard.state().keys;
            const int position = keys.FindKeyEntry(kana);
            if (position >= 0)
                strokes += keys.entry(position).Strokes;
        }
        for (const QChar letter : std::as_const(romaji))
            strokes += strokeChar(letter.toUpper().unicode());
        at += int(kana.size());
    }
    return strokes;
}

bool KeyboardWriter::typeReading(Phrase &phrase)
{
    const StrokeString strokes = strokesOf(phrase.reading);
    spend(Spent::Kana, int(strokes.size()));
    QString shown;
    for (const QChar stroke : strokes)
        shown += stroke.isLetter() && stroke.unicode() < 0x80
                     ? QString(stroke.toLower())
                     : QStringLiteral("[%1]").arg(virtualKeyOf(stroke), 2, 16, QChar(u'0'));
    note(shown);
    rig_.output.SendStrokes(strokes);
    const QString typed = rig_.engine().compositionText();
    if (!typed.endsWith(phrase.reading))
        miss(QStringLiteral("the romaji of %1 gave %2").arg(phrase.reading, typed));
    return true;
}

void KeyboardWriter::press(int virtualKey, Spent spent)
{
    spend(spent);
    note(QStringLiteral("key:%1").arg(virtualKey, 2, 16, QChar(u'0')));
    rig_.engine().processKey(virtualKey);
}

void KeyboardWriter::convert()
{
    press(vk::Space, Spent::Conversion);
}

void KeyboardWriter::commit()
{
    press(vk::Return, Spent::Conversion);
}

void KeyboardWriter::nextSegment()
{
    press(vk::Right, Spent::Conversion);
}

void KeyboardWriter::chooseCandidate(int index)
{
    InputMethod &engine = rig_.engine();
    const int count = int(engine.candidates().size());
    if (!engine.isCandidateListOpen() || index == (engine.candidateIndex() + 1) % count)
        press(vk::Space, Spent::Candidate);
    const int turns = pageTurns(engine.candidateIndex(), index, count);
    for (int i = 0; i < qAbs(turns); ++i)
        press(turns > 0 ? vk::Next : vk::Prior, Spent::Candidate);
    if (engine.candidateIndex() != index)
        press(0x31 + index % InputMethod::candidatePageSize, Spent::Candidate);
}

void KeyboardWriter::kanaConversion(int functionKey)
{
    press(functionKey, Spent::Fallback);
}

bool KeyboardWriter::countResize(int delta)
{
    spend(Spent::Fallback, 2 * qAbs(delta));
    note(QStringLiteral("shift+%1x%2").arg(delta > 0 ? u"right" : u"left").arg(qAbs(delta)));
    return true;
}

} // namespace pelisato::effort
