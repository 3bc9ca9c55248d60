// SPDX-License-Identifier: MIT
#include "input/undohistory.h"

namespace pelisato {

void UndoHistory::RecordEdit(EditKind kind, int start, const QString &removed,
                             const QString &inserted)
{
    if (removed.isEmpty() && inserted.isEmpty())
        return;
    ++depth_;
    if (depth_ > maxRecords) {
        list_.remove(0, depth_ - maxRecords);
        depth_ = maxRecords;
    }
    list_.resize(depth_ - 1);
    list_.append({kind, start, removed, inserted});
}

} // namespace pelisato
