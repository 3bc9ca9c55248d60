// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QFontMetricsF;
class QTextLayout;

namespace pelisato {

// One key of the keyboard: a flat face with a one-pixel 3-D edge, a centred caption and an
// optional red frame. It reports a mouse release inside the key (Pushed) and mouse movement over
// it (Hovered); what a key means is its owner's business. It never takes the keyboard focus.
class KeyButton final : public QWidget
{
    Q_OBJECT
public:
    // Mouse buttons as reported by Pushed and Hovered.
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
    // Modifier bits as reported by Pushed and Hovered.
    enum Shift { ShiftKey = 1, ControlKey = 2, AltKey = 4 };

    explicit KeyButton(QWidget *parent = nullptr);
    ~KeyButton() override;

    // The setters below change nothing, and repaint nothing, when given what the key shows
    // already: the window writes a key's whole face when any part of it changes.

    // Whether the red highlight frame shows.
    bool isStrong() const { return strong_; }
    void setStrong(bool strong);

    // Whether the key is drawn pushed in.
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);

    // Whether the caption is bold.
    bool isBold() const { return bold_; }
    void setBold(bool bold);

    // The caption; CR LF separates lines.
    QString text() const { return text_; }
    void setText(const QString &text);

    // The caption's block (left-aligned lines, centred as a whole) in the key's coordinates.
    QRectF captionRect() const;

Q_SIGNALS:
    // A mouse button went up inside the key it went down on.
    void Pushed(int button, int shift, float x, float y);

    // The mouse moved over the key.
    void Hovered(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    using CaptionLayout = std::vector<std::unique_ptr<QTextLayout>>;

    // The caption's lines laid out in the key's font. Shaping Japanese text is the dearest part
    // of drawing a key: a paint shapes once, for measuring and drawing both. The layouts are not
    // kept between paints; for the hundred keys they would hold more memory than all the rest
    // of the keys.
    CaptionLayout layOutCaption() const;
    QRectF captionRect(const CaptionLayout &lines, qreal pitch) const;
    qreal linePitch(const QFontMetricsF &metrics) const;

    QString text_;
    bool strong_ = false;
    bool pressed_ = false;
    bool bold_ = false;
};

} // namespace pelisato
