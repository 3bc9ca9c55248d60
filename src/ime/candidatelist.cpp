#include "ime/candidatelist.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace pelisato {

namespace {

constexpr int margin = 2;
constexpr int padding = 4;

} // namespace

CandidateList::CandidateList(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("candidateList"));
    // The text area must keep the focus while the user picks a candidate.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CandidateList::setCandidates(const QStringList &candidates, int current)
{
    candidates_ = candidates;
    current_ = candidates_.isEmpty() ? -1 : qBound(0, current, int(candidates_.size()) - 1);
    pressedRow_ = -1;
    resize(sizeHint());
    update();
}

void CandidateList::setCurrentIndex(int index)
{
    if (index < 0 || index >= candidates_.size() || index == current_)
        return;
    const int oldPage = pageStart();
    current_ = index;
    if (pageStart() != oldPage) {
        pressedRow_ = -1;
        resize(sizeHint());
    }
    update();
}

int CandidateList::pageStart() const
{
    return current_ < 0 ? 0 : current_ / pageSize * pageSize;
}

int CandidateList::rowsShown() const
{
    return qMin(pageSize, int(candidates_.size()) - pageStart());
}

int CandidateList::rowHeight() const
{
    return fontMetrics().height() + padding;
}

int CandidateList::numberWidth() const
{
    return fontMetrics().horizontalAdvance(QStringLiteral("9.")) + 2 * padding;
}

bool CandidateList::hasPageLine() const
{
    return candidates_.size() > pageSize;
}

QRect CandidateList::rowRect(int row) const
{
    return QRect(margin, margin + row * rowHeight(), width() - 2 * margin, rowHeight());
}

QSize CandidateList::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    int textWidth = 0;
    // The widest candidate of any page keeps the width steady while paging.
    for (const QString &candidate : candidates_)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(candidate));
    if (hasPageLine())
        textWidth =
            qMax(textWidth,
                 metrics.horizontalAdvance(
                     QStringLiteral("%1/%2").arg(candidates_.size()).arg(candidates_.size())));
    const int rows = qMax(1, rowsShown()) + (hasPageLine() ? 1 : 0);
    return QSize(numberWidth() + textWidth + 2 * padding + 2 * margin,
                 rows * rowHeight() + 2 * margin);
}

void CandidateList::showAt(const QPoint &position)
{
    showUnder(QRect(position - QPoint(0, 1), QSize(1, 1)));
}

void CandidateList::showUnder(const QRect &segment)
{
    resize(sizeHint());
    QScreen *screen = QGuiApplication::screenAt(segment.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint position(segment.left(), segment.bottom() + 1);
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (position.y() + height() > area.bottom() + 1 && segment.top() - height() >= area.top())
            position.setY(segment.top() - height());
        position.setX(qMax(area.left(), qMin(position.x(), area.right() + 1 - width())));
        position.setY(qMax(area.top(), qMin(position.y(), area.bottom() + 1 - height())));
    }
    move(position);
    show();
    raise();
}

void CandidateList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int start = pageStart();
    for (int row = 0; row < rowsShown(); ++row) {
        const QRect line = rowRect(row);
        const bool highlighted = start + row == current_;
        if (highlighted)
            painter.fillRect(line, colours.color(QPalette::Highlight));
        painter.setPen(
            colours.color(highlighted ? QPalette::HighlightedText : QPalette::PlaceholderText));
        const QRect numberRect(line.left() + padding, line.top(), numberWidth() - padding,
                               line.height());
        painter.drawText(numberRect, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1.").arg(row + 1));
        painter.setPen(colours.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        const QRect textRect = line.adjusted(numberWidth(), 0, -padding, 0);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, candidates_[start + row]);
    }
    if (hasPageLine()) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        const QRect line = rowRect(rowsShown()).adjusted(0, 0, -padding, 0);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1/%2").arg(current_ + 1).arg(candidates_.size()));
    }
}

int CandidateList::rowAt(const QPoint &point) const
{
    for (int row = 0; row < rowsShown(); ++row) {
        if (rowRect(row).contains(point))
            return row;
    }
    return -1;
}

void CandidateList::mousePressEvent(QMouseEvent *event)
{
    pressedRow_ = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : -1;
    event->accept();
}

void CandidateList::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const int row = pressedRow_;
    pressedRow_ = -1;
    // A click is a press and a release on the same row; dragging off it chooses nothing.
    if (event->button() != Qt::LeftButton || row < 0 || rowAt(event->position().toPoint()) != row)
        return;
    Q_EMIT candidateChosen(pageStart() + row);
}

} // namespace pelisato
