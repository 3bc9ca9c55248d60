// SPDX-License-Identifier: MIT
#include "symbols/symbolcatalogue.h"

namespace pelisato {

bool SymbolCatalogue::addGroup(const QString &head, const QStringList &texts)
{
    const QString key = keyOf(head);
    if (groups_.contains(key))
        return false;
    groups_.insert(key, texts);
    return true;
}

QStringList SymbolCatalogue::group(const QString &head) const
{
    return groups_.value(keyOf(head));
}

bool SymbolCatalogue::contains(const QString &head) const
{
    return groups_.contains(keyOf(head));
}

SymbolCatalogue buildSymbolCatalogue()
{
    return buildSymbolCatalogue(symbolGroups());
}

SymbolCatalogue buildSymbolCatalogue(const QList<SymbolGroup> &groups)
{
    // A group that cannot be added is skipped so that the rest of the board still works.
    SymbolCatalogue catalogue;
    for (const SymbolGroup &group : groups)
        catalogue.addGroup(group.head, group.texts);
    return catalogue;
}

QString symbolBoardLayout()
{
    return symbolBoardLayout(symbolGroups());
}

QString symbolBoardLayout(const QList<SymbolGroup> &groups)
{
    QStringList faces(kSymbolBoardCells);
    for (const SymbolGroup &group : groups) {
        if (group.cell >= 0 && group.cell < kSymbolBoardCells)
            faces[group.cell] = group.head;
    }
    return faces.join(u',');
}

} // namespace pelisato
