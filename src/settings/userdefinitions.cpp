#include "settings/userdefinitions.h"

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

const QString kQuoteFile = u"Quote.ini"_s;
const QString kDicFile = u"UserDic.ini"_s;

QString boxOf(const SettingsFolder &settings, const QString &fileName, bool editable)
{
    if (!editable)
        return QString();
    return UserDefinitions::boxTextOf(settings.read(fileName).value_or(QString()));
}

void saveBox(const SettingsFolder &settings, const QString &fileName, const QString &box,
             bool editable)
{
    if (editable)
        settings.save(fileName, UserDefinitions::fileTextOf(box));
}

} // namespace

UserDefinitions UserDefinitions::load(const SettingsFolder &settings)
{
    const bool quotesEditable = settings.canEdit(kQuoteFile);
    const bool dictionaryEditable = settings.canEdit(kDicFile);
    return {boxOf(settings, kQuoteFile, quotesEditable),
            boxOf(settings, kDicFile, dictionaryEditable), quotesEditable, dictionaryEditable};
}

void UserDefinitions::save(const SettingsFolder &settings) const
{
    saveBox(settings, kDicFile, dictionary, dictionaryEditable);
    saveBox(settings, kQuoteFile, quotes, quotesEditable);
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
