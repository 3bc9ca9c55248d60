// SPDX-License-Identifier: MIT
#include "help/helpwindow.h"

#include <QFile>

namespace pelisato {

HelpWindow::HelpWindow(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("helpText"));
    setWindowTitle(QStringLiteral("Pelisato ヘルプ"));
    setOpenExternalLinks(true);
    // The read-me is plain text that reads as Markdown: headings, lists and tables.
    setMarkdown(readmeText());
    resize(720, 600);
}

QString HelpWindow::readmeText()
{
    QFile file(QStringLiteral(":/help/Readme.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace pelisato
