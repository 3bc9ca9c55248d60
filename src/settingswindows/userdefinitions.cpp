// SPDX-License-Identifier: MIT
#include "settingswindows/userdefinitions.h"

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

void addChange(QList<FileChange> &changes, const EditedFile &file, const QString &box)
{
    if (file.isEditable() && box != UserDefinitions::boxTextOf(file.text()))
        changes.append({file, UserDefinitions::fileTextOf(box)});
}

} // namespace

UserDefinitions UserDefinitions::load(const SettingsFolder &settings)
{
    UserDefinitions values;
    values.quoteFile = EditedFile::open(settings, u"Quote.ini"_s);
    values.dictionaryFile = EditedFile::open(settings, u"UserDic.ini"_s);
    values.quotes = boxTextOf(values.quoteFile.text());
    values.dictionary = boxTextOf(values.dictionaryFile.text());
    return values;
}

QList<FileChange> UserDefinitions::changes() const
{
    QList<FileChange> changes;
    addChange(changes, dictionaryFile, dictionary);
    addChange(changes, quoteFile, quotes);
    return changes;
}

QString UserDefinitions::fileTextOf(const QString &boxText)
{
    QString text = QString(boxText).replace(u'\n', u"\r\n"_s);
    while (text.contains(u"\r\n\r\n"_s))
        text.replace(u"\r\n\r\n"_s, u"\r\n"_s);
    if (text.startsWith(u"\r\n"_s))
        text.remove(0, 2);
    if (text.endsWith(u"\r\n"_s))
        text.chop(2);
    return text;
}

QString UserDefinitions::boxTextOf(const QString &fileText)
{
    return QString(fileText).replace(u"\r\n"_s, u"\n"_s);
}

} // namespace pelisato
