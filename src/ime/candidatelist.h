#pragma once

#include <QStringList>
#include <QWidget>

namespace pelisato {

// The popup list of the candidates of the segment being converted. It shows one page of
// candidates numbered from 1, the current one highlighted, and reports a click; it never
// takes the keyboard focus, so the text area keeps converting.
class CandidateList final : public QWidget
{
    Q_OBJECT
public:
    // Candidates shown on one page.
    static constexpr int pageSize = 9;

    explicit CandidateList(QWidget *parent = nullptr);

    // Shows candidates with current highlighted, on the page that holds current.
    void setCandidates(const QStringList &candidates, int current);

    // Highlights candidate index, turning the page when needed.
    void setCurrentIndex(int index);

    // The candidates shown and the highlighted one (-1 when there are none).
    QStringList candidates() const { return candidates_; }
    int currentIndex() const { return current_; }

    // Index of the first candidate of the page shown.
    int pageStart() const;

    // Opens the list with its top-left corner at position (global coordinates), moved as
    // needed to stay on the screen.
    void showAt(const QPoint &position);

    // Opens the list under segment (global coordinates), or above it when there is no room
    // below, and moved left when it would leave the screen.
    void showUnder(const QRect &segment);

    // Where row (0 to pageSize - 1 of the page shown) lies, in the list's own coordinates.
    QRect rowRect(int row) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user clicked candidate index (an index into candidates()).
    void candidateChosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int rowsShown() const;
    int rowHeight() const;
    int numberWidth() const;
    bool hasPageLine() const;
    int rowAt(const QPoint &point) const;

    QStringList candidates_;
    int current_ = -1;
    int pressedRow_ = -1;
};

} // namespace pelisato
