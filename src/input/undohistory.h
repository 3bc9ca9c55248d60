// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

namespace pelisato {

// One step of the undo history.
struct EditRecord
{
    int Kind = 0;     // 127 a Delete run, 8 a Back Space run, else an insertion or replacement
    int Start = 0;    // selection start where the edit began
    QString Removed;  // the selection the edit replaced or deleted first
    QString Inserted; // what it inserted; for Delete and Back Space runs what they deleted

    bool operator==(const EditRecord &) const = default;
};

// The undo history: records 1 to UndoDepth are in effect, the ones after it can be redone.
class UndoHistory
{
public:
    static constexpr int maxRecords = 100;

    // Appends a record after cutting off the redo records and, beyond maxRecords, the oldest.
    // Nothing is recorded when removed and inserted are both empty.
    void RecordEdit(int kind, int start, const QString &removed, const QString &inserted);

    // UndoList, read by 1-based position.
    const QList<EditRecord> &UndoList() const { return list_; }
    const EditRecord &record(int position) const { return list_.at(position - 1); }

    // How many records can be undone.
    int UndoDepth() const { return depth_; }

    // Moves UndoDepth (0 to the number of records) for an undo or a redo.
    void setUndoDepth(int depth) { depth_ = qBound(0, depth, int(list_.size())); }

    bool canUndo() const { return depth_ != 0; }
    bool canRedo() const { return depth_ != list_.size(); }

private:
    QList<EditRecord> list_;
    int depth_ = 0;
};

} // namespace pelisato
