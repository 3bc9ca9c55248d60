// SPDX-License-Identifier: MIT
#include "settingswindows/closingsave.h"

#include "text/cp932.h"

#include <QMessageBox>
#include <QPushButton>

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

// At most this many unencodable characters are named in a question.
constexpr int maxNamedCharacters = 20;

} // namespace

QString unencodableCharacters(const QString &text)
{
    QString found;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (!isCp932Encodable(character) && !found.contains(character))
            found += character;
    }
    return found;
}

std::optional<QList<FileChange>> confirmedChanges(const QList<FileChange> &changes,
                                                  const AskBeforeSaving &ask, QWidget *parent)
{
    QList<FileChange> confirmed;
    for (const FileChange &change : changes) {
        SaveAnswer answer = SaveAnswer::Write;
        if (const QString lacking = unencodableCharacters(change.text); !lacking.isEmpty()) {
            const QString shown = QStringView(lacking).left(maxNamedCharacters).toString();
            answer = ask(
                parent, SaveQuestion::Unencodable,
                u"%1 に Shift_JIS で保存できない文字があります：%2\n"
                "「?」に置き換えて保存しますか？ 保存しなければ、ファイルは元のままです。"_s.arg(
                    change.file.fileName(), shown));
        }
        if (answer == SaveAnswer::Write && change.file.changedOnDisk())
            answer = ask(
                parent, SaveQuestion::ChangedElsewhere,
                u"%1 は、このウィンドウを開いた後にほかで変更されました。\n"
                "このウィンドウの内容で上書きしますか？ 上書きしなければ、ほかの変更が残ります。"_s
                    .arg(change.file.fileName()));
        if (answer == SaveAnswer::Back)
            return std::nullopt;
        if (answer == SaveAnswer::Write)
            confirmed.append(change);
    }
    return confirmed;
}

bool saveChanges(const QList<FileChange> &changes)
{
    bool saved = true;
    for (const FileChange &change : changes)
        saved = change.file.save(change.text) && saved;
    return saved;
}

SaveAnswer askInMessageBox(QWidget *parent, SaveQuestion question, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, u"Pelisato"_s, message, QMessageBox::NoButton, parent);
    box.setObjectName(u"saveQuestion"_s);
    const bool unencodable = question == SaveQuestion::Unencodable;
    QPushButton *write =
        box.addButton(unencodable ? u"置き換えて保存"_s : u"上書き"_s, QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(unencodable ? u"保存しない"_s : u"ほかの変更を残す"_s,
                                      QMessageBox::DestructiveRole);
    QPushButton *back = box.addButton(u"戻る"_s, QMessageBox::RejectRole);
    box.setDefaultButton(unencodable ? back : keep);
    box.setEscapeButton(back);
    box.exec();
    if (box.clickedButton() == write)
        return SaveAnswer::Write;
    if (box.clickedButton() == keep)
        return SaveAnswer::Keep;
    return SaveAnswer::Back;
}

} // namespace pelisato
