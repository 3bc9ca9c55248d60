#pragma once

#include <QPlainTextEdit>

namespace pelisato {

// The multi-line text area of the keyboard window. It keeps the keyboard focus and carries the
// input mode (4 hiragana, 5 katakana, 6 half-width katakana, 7 full-width and 8 half-width
// alphanumeric) in which typed keys are composed.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);

    // The input mode keys are composed in.
    int inputMode() const { return inputMode_; }

    // Switches the input mode.
    void setInputMode(int mode);

private:
    int inputMode_ = 4;
};

} // namespace pelisato
