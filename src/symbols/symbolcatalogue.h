// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace pelisato {

// One group of the symbol board: the head (the face of one key of the board), the cell of the
// board that shows it (0 to 49, rows of ten from the top left) and its texts in menu order.
struct SymbolGroup
{
    QString head;
    int cell = -1;
    QStringList texts;
};

// Number of grid keys of the symbol board.
inline constexpr int kSymbolBoardCells = 50;

// The 39 groups of the symbol board, in the order the catalogue is built.
QList<SymbolGroup> symbolGroups();

// Groups of texts keyed by their head; built once at start-up and read-only afterwards.
class SymbolCatalogue final
{
public:
    // Adds a group; a head already present (in any letter case) keeps its group and the call
    // returns false.
    bool addGroup(const QString &head, const QStringList &texts);

    // The texts of the group headed by head, letter case not significant; empty when none.
    QStringList group(const QString &head) const;

    // Whether a group has this head (letter case not significant).
    bool contains(const QString &head) const;

    // Number of groups.
    int size() const { return static_cast<int>(groups_.size()); }

private:
    static QString keyOf(const QString &head) { return head.toCaseFolded(); }

    QHash<QString, QStringList> groups_;
};

// The catalogue of the symbol board, from symbolGroups().
SymbolCatalogue buildSymbolCatalogue();

// A catalogue of the given groups in order; a group whose head is already present is left out.
SymbolCatalogue buildSymbolCatalogue(const QList<SymbolGroup> &groups);

// The symbol board's layout: the 50 faces in cell order joined with "," (a blank cell is an
// empty field), from symbolGroups().
QString symbolBoardLayout();

// The layout of a board showing the given groups; groups outside cells 0 to 49 are not shown.
QString symbolBoardLayout(const QList<SymbolGroup> &groups);

} // namespace pelisato
