// SPDX-License-Identifier: MIT
#include "composer/romajitable.h"

#include "text/kanaconvert.h"

#include <QStringList>

namespace pelisato {

namespace {

// The rules, one per line (see romajirules.inc).
constexpr char16_t standardRules[] = u""
#include "composer/romajirules.inc"
    ;

} // namespace

const RomajiTable &RomajiTable::standard()
{
    static const RomajiTable table = fromText(QStringView(standardRules));
    return table;
}

RomajiTable RomajiTable::fromText(QStringView text)
{
    RomajiTable table;
    for (QStringView line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.toString().split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < 2)
            continue;
        const RomajiRule rule{fields[0], fields[1], fields.value(2)};
        if (table.rules_.contains(rule.input))
            continue; // the first rule of an input wins, as in the table's own order
        table.rules_.insert(rule.input, rule);
        for (int n = 1; n < rule.input.size(); ++n)
            table.prefixes_.insert(rule.input.left(n), true);
    }
    return table;
}

const RomajiRule *RomajiTable::rule(const QString &input) const
{
    const auto it = rules_.constFind(input);
    return it == rules_.cend() ? nullptr : &*it;
}

bool RomajiTable::isPrefixOfLonger(const QString &input) const
{
    return prefixes_.contains(input);
}

void RomajiTable::resolveOnce(QString &pending, QList<RomajiPiece> &out) const
{
    if (pending.isEmpty())
        return;
    const RomajiRule *found = rule(pending);
    // A rule must leave fewer letters than it took, or resolving would never end.
    if (found && found->next.size() < pending.size()) {
        out.append({found->output, pending.left(pending.size() - found->next.size()), false});
        pending = found->next;
        return;
    }
    for (QChar c : std::as_const(pending))
        out.append({QString(c), QString(c), true});
    pending.clear();
}

void RomajiTable::feed(QString &pending, QChar letter, QList<RomajiPiece> &out) const
{
    for (;;) {
        const QString s = pending + letter;
        if (isPrefixOfLonger(s)) {
            pending = s;
            return;
        }
        if (const RomajiRule *found = rule(s); found && found->next.size() < s.size()) {
            out.append({found->output, s.left(s.size() - found->next.size()), false});
            pending = found->next;
            return;
        }
        if (pending.isEmpty()) {
            out.append({QString(letter), QString(letter), true});
            return;
        }
        resolveOnce(pending, out);
    }
}

QString RomajiTable::toHiragana(const QString &raw) const
{
    QList<RomajiPiece> pieces;
    QString pending;
    for (QChar c : raw) {
        if (c.isLetter() && c.unicode() < 0x80) {
            feed(pending, c.toLower(), pieces);
        } else {
            while (!pending.isEmpty())
                resolveOnce(pending, pieces);
            pieces.append({QString(c), QString(c), true});
        }
    }
    while (!pending.isEmpty())
        resolveOnce(pending, pieces);
    QString result;
    for (const RomajiPiece &piece : std::as_const(pieces))
        result += piece.literal ? ToFullWidth(piece.kana) : piece.kana;
    return result;
}

} // namespace pelisato
