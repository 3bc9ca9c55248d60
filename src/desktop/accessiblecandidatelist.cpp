// SPDX-License-Identifier: MIT
#include "desktop/accessiblecandidatelist.h"

#include "widgets/candidatelist.h"

#include <QPointer>

namespace pelisato {

namespace {

// One row of the page shown: a list item named by its candidate.
class AccessibleCandidateRow final : public QAccessibleInterface
{
public:
    AccessibleCandidateRow(CandidateList *list, int row) : list_(list), row_(row) {}

    bool isValid() const override { return list_ && index() < list_->candidates().size(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(list_);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? list_->candidates().at(index()) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = list_->rowRect(row_);
        return QRect(list_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isValid() && index() == list_->currentIndex();
        state.invisible = !list_ || !list_->isVisible();
        return state;
    }

private:
    int index() const { return list_->pageStart() + row_; }

    QPointer<CandidateList> list_;
    int row_;
};

} // namespace

AccessibleCandidateList::AccessibleCandidateList(CandidateList *list)
    : QAccessibleWidget(list, QAccessible::List)
{
}

AccessibleCandidateList::~AccessibleCandidateList()
{
    for (QAccessible::Id id : std::as_const(rows_))
        QAccessible::deleteAccessibleInterface(id);
}

CandidateList *AccessibleCandidateList::list() const
{
    return static_cast<CandidateList *>(widget());
}

int AccessibleCandidateList::childCount() const
{
    const int left = int(list()->candidates().size()) - list()->pageStart();
    return qBound(0, left, int(CandidateList::pageSize));
}

QAccessibleInterface *AccessibleCandidateList::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    while (rows_.size() <= index)
        rows_.append(QAccessible::registerAccessibleInterface(
            new AccessibleCandidateRow(list(), int(rows_.size()))));
    return QAccessible::accessibleInterface(rows_.at(index));
}

int AccessibleCandidateList::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < rows_.size(); ++i) {
        if (QAccessible::accessibleInterface(rows_.at(i)) == child)
            return i < childCount() ? i : -1;
    }
    return -1;
}

QAccessibleInterface *AccessibleCandidateList::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *row = child(i);
        if (row->rect().contains(x, y))
            return row;
    }
    return nullptr;
}

} // namespace pelisato
