#include "ime/romajitable.h"

#include <QStringList>

namespace pelisato {

namespace {

// The rules, one per line (see romajirules.inc).
constexpr char16_t standardRules[] = u""
#include "ime/romajirules.inc"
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

} // namespace pelisato
