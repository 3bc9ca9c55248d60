// SPDX-License-Identifier: MIT
#include "settings/browserwindow.h"

#include "settings/plaintextbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

namespace pelisato {

using namespace Qt::StringLiterals;

BrowserWindow::BrowserWindow(const BrowserSettings &settings, const QFont &font, QWidget *owner,
                             Confirm confirm)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), settings_(settings),
      confirm_(std::move(confirm)), lstName_(new QListWidget(this)), txtName_(new QLineEdit(this)),
      txtURL_(new QLineEdit(this)), txtVar_(new PlainTextBox(this))
{
    setObjectName(u"frmBrowser"_s);
    setWindowTitle(u"ブラウザ起動設定"_s);
    setFont(font);
    setModal(true);
    lstName_->setObjectName(u"lstName"_s);
    lstName_->setGeometry(0, 0, 128, 240);
    lstName_->installEventFilter(this);
    txtName_->setObjectName(u"txtName"_s);
    txtName_->setGeometry(128, 0, 96, 20);
    txtURL_->setObjectName(u"txtURL"_s);
    txtURL_->setGeometry(224, 0, 256, 20);
    txtVar_->setObjectName(u"txtVar"_s);
    txtVar_->setGeometry(128, 20, 352, 220);
    txtVar_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtVar_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtVar_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabOrder(lstName_, txtName_);
    setTabOrder(txtName_, txtURL_);
    setTabOrder(txtURL_, txtVar_);
    setFixedSize(480, 240);

    showRows();
    fillBoxes();
    lstName_->setFocus();
    connect(lstName_, &QListWidget::currentRowChanged, this, &BrowserWindow::nameClicked);
    connect(txtName_, &QLineEdit::textChanged, this,
            [this](const QString &text) { boxChanged(&BrowserSettings::setName, text); });
    connect(txtURL_, &QLineEdit::textChanged, this,
            [this](const QString &text) { boxChanged(&BrowserSettings::setAddress, text); });
    connect(txtVar_, &QPlainTextEdit::textChanged, this,
            [this] { boxChanged(&BrowserSettings::setParameters, txtVar_->toPlainText()); });
}

void BrowserWindow::nameClicked(int row)
{
    if (FillingFields || row < 0)
        return;
    settings_.select(row);
    fillBoxes();
}

void BrowserWindow::fillBoxes()
{
    FillingFields = true;
    txtName_->setText(settings_.name());
    txtURL_->setText(settings_.address());
    txtVar_->setPlainText(settings_.parameters());
    FillingFields = false;
}

void BrowserWindow::boxChanged(void (BrowserSettings::*set)(const QString &), const QString &text)
{
    if (FillingFields)
        return;
    (settings_.*set)(text);
    showRows();
}

// The list mirrors the rows; changing it here is no click of the user.
void BrowserWindow::showRows()
{
    const QStringList names = settings_.names();
    FillingFields = true;
    while (lstName_->count() > names.size())
        delete lstName_->takeItem(lstName_->count() - 1);
    while (lstName_->count() < names.size())
        lstName_->addItem(QString());
    for (int i = 0; i < names.size(); ++i)
        if (lstName_->item(i)->text() != names[i])
            lstName_->item(i)->setText(names[i]);
    lstName_->setCurrentRow(settings_.selected());
    if (settings_.selected() < 0)
        lstName_->clearSelection();
    FillingFields = false;
}

bool BrowserWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstName_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (settings_.canRemoveSelected() && confirm_(this, settings_.removeQuestion())) {
            settings_.removeSelected();
            showRows();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool BrowserWindow::askYesNo(QWidget *parent, const QString &question)
{
    QMessageBox box(QMessageBox::Information, u"Pelisato"_s, question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void BrowserWindow::run(const SettingsFolder &settings, const QFont &font, QWidget *owner)
{
    BrowserWindow window(BrowserSettings::load(settings), font, owner);
    if (owner)
        window.move(owner->frameGeometry().center() - window.rect().center());
    window.exec();
    window.settings().save(settings);
}

} // namespace pelisato
