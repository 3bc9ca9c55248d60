// SPDX-License-Identifier: MIT
#include "input/voicingkeys.h"

#include "core/keyregistry.h"
#include "input/textoutput.h"
#include "text/kanaconvert.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

const QChar shiftKey(0x10);

bool isSoundMark(QChar c)
{
    return c == u'ﾞ' || c == u'ﾟ';
}

StrokeString withoutShift(StrokeString strokes)
{
    strokes.remove(shiftKey);
    return strokes;
}

// The tests on a ring member's strokes. Small kana are typed with a leading L, voiced ones
// begin with the consonant of their row, semi-voiced ones with P.
bool isSmall(const StrokeString &s)
{
    return s.startsWith(u'L');
}

bool isVoiced(const StrokeString &s)
{
    return !s.isEmpty() && QStringView(u"VGZDB").contains(s.front());
}

bool isSemiVoiced(const StrokeString &s)
{
    return s.startsWith(u'P');
}

// ヴぁ ヴぃ ヴぇ ヴぉ ヵ ヶ: members the star and the pager's voiced mark never pick.
bool isExcluded(const StrokeString &s)
{
    static const QStringList excluded = {u"VA"_s, u"VI"_s, u"VE"_s, u"VO"_s, u"LKA"_s, u"LKE"_s};
    return excluded.contains(s);
}

// A katakana or half-width katakana letter, whose ring is walked in hiragana.
bool isKatakanaLetter(QChar c)
{
    return (c >= u'ァ' && c <= u'ヺ') || (c >= u'ｦ' && c <= u'ﾝ');
}

} // namespace

// The strokes of every ring member met on the way back to the target, or nothing when the
// links end, or loop without reaching it (such a walk would never end).
std::optional<QList<StrokeString>> VoicingKeys::walkRing(const QString &target) const
{
    // The variant data links some katakana and half-width rings into hiragana (ヴ's list holds
    // う) or into a dead end (ｳﾞｧ's list is empty), so a katakana or half-width letter follows
    // the ring of its hiragana form and meets each member in its own form. A member without a
    // half-width form (ヵ, ヮ) stays full width.
    const QString hiragana = ToHiragana(ToFullWidth(target));
    const bool viaHiragana =
        hiragana != target && std::any_of(target.cbegin(), target.cend(), isKatakanaLetter);
    const bool halfWidth = ToFullWidth(target) != target;
    const auto inTargetForm = [&](const QString &text) {
        if (!viaHiragana)
            return text;
        return halfWidth ? ToHalfKatakana(text) : ToKatakana(text);
    };

    QList<StrokeString> ring;
    QSet<QString> seen;
    QString current = viaHiragana ? hiragana : target;
    QString member;
    do {
        const int position = keys_.FindKeyEntry(current);
        const QStringList variants =
            position < 0 ? QStringList() : keys_.entry(position).VariantList;
        if (variants.isEmpty())
            return std::nullopt;
        QString next = variants.front();
        // ヵ and ヶ have no katakana or half-width forms of their own, so their ring goes on in
        // hiragana; it is brought back to the target's script.
        if (!viaHiragana && (current == u"ヵ"_s || current == u"ヶ"_s)) {
            if (target == ToHalfKatakana(target))
                next = ToHalfKatakana(next);
            else if (target == ToKatakana(target))
                next = ToKatakana(next);
        }
        member = inTargetForm(next);
        const int memberPosition = keys_.FindKeyEntry(member);
        if (memberPosition < 0 || seen.contains(member))
            return std::nullopt;
        seen.insert(member);
        ring.append(keys_.strokesAt(memberPosition));
        current = next;
    } while (member != target);
    return ring;
}

VoicingKeys::VoicingKeys(const KeyRegistry &keys, TextOutput &output) : keys_(keys), output_(output)
{
}

StrokeString VoicingKeys::backSpaceStrokes(const KeyRegistry &keys)
{
    return keys.strokesOf(QString(QChar(0x08)));
}

void VoicingKeys::run(int code)
{
    if (code < VoicingMark || code > PagerSemiVoiced)
        return;
    const StrokeString backSpaces = backSpaceStrokes(keys_);
    if (backSpaces.isEmpty())
        return;
    const Composition composition = output_.ReadComposition();
    const QString &comp = composition.text;
    const int caret = qMin(composition.caret, int(comp.size()));

    // Without a composition a back space would delete text already in the text area.
    if (comp.isEmpty())
        return;

    QString target;
    if (code == PagerVoiced || code == PagerSemiVoiced) {
        // The pager has just typed ０ after the target.
        if (caret < 2) {
            writeMark(code, backSpaces);
            return;
        }
        target = comp.mid(caret - 2, 1);
    } else {
        if (caret <= 0)
            return;
        const QChar before = comp.at(caret - 1);
        if (!isSoundMark(before))
            target = QString(before);
        else if (caret > 1)
            target = comp.mid(caret - 2, 2);
        else
            target = comp;
    }
    if (!runOnTarget(code, target, backSpaces) && (code == PagerVoiced || code == PagerSemiVoiced))
        writeMark(code, backSpaces);
}

// Returns false only where codes 3 and 4 fall back to writing the mark itself.
bool VoicingKeys::runOnTarget(int code, const QString &original, const StrokeString &backSpaces)
{
    // The stroke table types a capital with the plain letter key and a small letter with Shift,
    // so looking the letter up in the other case retypes it in the case it does not have.
    QString target = original;
    const QString half = ToHalfWidth(target);
    if (half >= u"A"_s && half <= u"Z"_s)
        target = toLowerLatin(target);
    else if (half >= u"a"_s && half <= u"z"_s)
        target = toUpperLatin(target);

    const int targetPosition = keys_.FindKeyEntry(target);
    if (targetPosition < 0)
        return true;
    const KeyEntry &targetEntry = keys_.entry(targetPosition);
    const StrokeString s0 = targetEntry.Strokes;
    if (targetEntry.VariantList.isEmpty())
        return true;

    const std::optional<QList<StrokeString>> ring = walkRing(target);
    if (!ring)
        return true;

    const auto sameAsTarget = [&](const StrokeString &s) {
        return withoutShift(s) == withoutShift(s0);
    };
    const QChar backSpace = backSpaces.front();
    const int k = int(original.size());
    StrokeString out;
    for (const StrokeString &member : *ring) {
        bool chosen = false;
        switch (code) {
        case VoicingMark:
            chosen = !sameAsTarget(member) && !isSmall(member);
            break;
        case SmallLarge:
            chosen =
                sameAsTarget(member) || isSmall(member) || (isSmall(s0) && member == s0.mid(1));
            break;
        case PhoneStar:
            chosen = !isExcluded(member);
            break;
        case PagerVoiced:
            chosen = !sameAsTarget(member) && !isSmall(member) && isVoiced(member) &&
                     !isExcluded(member);
            break;
        case PagerSemiVoiced:
            chosen = !sameAsTarget(member) && !isSmall(member) && isSemiVoiced(member);
            break;
        }
        if (chosen) {
            // The pager's marks also remove the ０ typed after the target.
            const int backCount = code == PagerVoiced || code == PagerSemiVoiced ? 2 : k;
            out = QString(backCount, backSpace) + member;
            break;
        }
    }
    if (out.isEmpty() && (code == PagerVoiced || code == PagerSemiVoiced))
        return false;
    output_.SendStrokes(out);
    return true;
}

void VoicingKeys::writeMark(int code, const StrokeString &backSpaces)
{
    output_.SendStrokes(backSpaces);
    output_.WriteComposition(code == PagerVoiced ? u"゛"_s : u"゜"_s);
}

} // namespace pelisato
