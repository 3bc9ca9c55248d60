#include "edit/lastquotefile.h"

#include "text/cp932.h"

#include <QFile>
#include <QSaveFile>

namespace pelisato {

namespace {

// The one place that decides where the file lives.
QString lastQuotePath(const QString &programFolder)
{
    return programFolder + QStringLiteral("LastQuote.ini");
}

} // namespace

LastQuoteFile::LastQuoteFile(const QString &programFolder) : path_(lastQuotePath(programFolder)) {}

QString LastQuoteFile::read() const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeCp932(file.readAll()).value_or(QString());
}

bool LastQuoteFile::write(const QString &mark) const
{
    const auto bytes = encodeCp932(mark);
    if (!bytes)
        return false;
    QSaveFile file(path_);
    return file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.commit();
}

} // namespace pelisato
