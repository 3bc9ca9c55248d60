// SPDX-License-Identifier: MIT
#pragma once

#include <QTextBrowser>

namespace pelisato {

// The help window of the companion program: the read-me, laid out as a document.
class HelpWindow final : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The read-me built into the program (UTF-8).
    static QString readmeText();
};

} // namespace pelisato
