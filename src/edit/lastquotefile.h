#pragma once

#include <QString>

namespace pelisato {

// "LastQuote.ini": the last chosen quote mark in code page 932, nothing else (no line break).
class LastQuoteFile
{
public:
    // The file in the settings folder of the program in programFolder.
    explicit LastQuoteFile(const QString &programFolder);

    // The stored mark; the empty text when the file is missing, unreadable or not code page 932.
    QString read() const;

    // Replaces the stored mark (a temporary file renamed over the old one, so a failed write
    // keeps the old mark); whether it was saved. A mark code page 932 cannot hold is not saved.
    bool write(const QString &mark) const;

    // The file's path.
    const QString &path() const { return path_; }

private:
    QString path_;
};

} // namespace pelisato
