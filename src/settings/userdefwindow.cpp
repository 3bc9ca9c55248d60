// SPDX-License-Identifier: MIT
#include "settings/userdefwindow.h"

#include "settings/plaintextbox.h"

#include <QLabel>
#include <QResizeEvent>

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

QLabel *captionLabel(const QString &text, int index, const QRect &geometry, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(u"lblCaption(%1)"_s.arg(index));
    label->setGeometry(geometry);
    return label;
}

QPlainTextEdit *listBox(const QString &name, const QString &text, bool editable, QWidget *parent)
{
    auto *box = new PlainTextBox(parent);
    box->setObjectName(name);
    box->setPlainText(text);
    box->setReadOnly(!editable);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

} // namespace

UserDefWindow::UserDefWindow(const UserDefinitions &values, const QFont &font, QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(u"frmUserDef"_s);
    setWindowTitle(u"ユーザ定義"_s);
    setFont(font);
    setModal(true);
    captionLabel(u"引用符："_s, 0, {0, 4, 64, 20}, this);
    captionLabel(u"ユーザ定義辞書："_s, 1, {68, 4, 161, 20}, this);
    txtQuote_ = listBox(u"txtQuote"_s, values.quotes, values.quotesEditable, this);
    txtDic_ = listBox(u"txtDic"_s, values.dictionary, values.dictionaryEditable, this);
    txtDic_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDic_->setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabOrder(txtQuote_, txtDic_);
    txtQuote_->setFocus();
    setFixedSize(480, 360);
}

UserDefinitions UserDefWindow::values() const
{
    return {txtQuote_->toPlainText(), txtDic_->toPlainText(), !txtQuote_->isReadOnly(),
            !txtDic_->isReadOnly()};
}

void UserDefWindow::resizeEvent(QResizeEvent *event)
{
    const int width = event->size().width();
    const int height = event->size().height();
    txtQuote_->setGeometry(0, 20, 64, height - 20);
    txtDic_->setGeometry(68, 20, width - 68, height - 20);
    QDialog::resizeEvent(event);
}

void UserDefWindow::run(const SettingsFolder &settings, const QFont &font, QWidget *owner)
{
    UserDefWindow window(UserDefinitions::load(settings), font, owner);
    window.exec();
    window.values().save(settings);
}

} // namespace pelisato
