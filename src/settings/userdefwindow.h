#pragma once

#include "settings/userdefinitions.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace pelisato {

// The user definitions window "ユーザ定義": the quote marks on the left, the dictionary on the
// right, one entry per line. It has no cancel: whichever way it closes, its values are kept.
class UserDefWindow final : public QDialog
{
    Q_OBJECT

public:
    // A tool window over owner showing values, in font.
    UserDefWindow(const UserDefinitions &values, const QFont &font, QWidget *owner);

    // What the boxes hold now.
    UserDefinitions values() const;

    // Opens the window modally over owner with both files of settings, and saves both when it
    // closes.
    static void run(const SettingsFolder &settings, const QFont &font, QWidget *owner);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *txtQuote_;
    QPlainTextEdit *txtDic_;
};

} // namespace pelisato
