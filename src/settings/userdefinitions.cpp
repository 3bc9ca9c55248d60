#include "settings/userdefinitions.h"

#include <QFile>

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

const QString kQuoteFile = u"Quote.ini"_s;
const QString kDicFile = u"UserDic.ini"_s;

QString boxOf(const SettingsFolder &settings, const QString &fileName)
{
    return UserDefinitions::boxTextOf(settings.read(fileName).value_or(QString()));
}

void saveBox(const SettingsFolder &settings, const QString &fileName, const QString &box)
{
    if (QFile::exists(settings.pathOf(fileName)) && !settings.read(fileName))
        return;
    settings.save(fileName, UserDefinitions::fileTextOf(box));
}

} // namespace

UserDefinitions UserDefinitions::load(const SettingsFolder &settings)
{
    return {boxOf(settings, kQuoteFile), boxOf(settings, kDicFile)};
}

void UserDefinitions::save(const SettingsFolder &settings) const
{
    saveBox(settings, kDicFile, dictionary);
    saveBox(settings, kQuoteFile, quotes);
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
