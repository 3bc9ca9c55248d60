// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace pelisato {

// The desktop operations the help launcher needs; tests record them instead.
class HelpOpener
{
public:
    virtual ~HelpOpener() = default;

    // Starts the program at path without arguments; whether it started.
    virtual bool startProgram(const QString &path) = 0;

    // Opens the file at path in the desktop's viewer for its type; whether that succeeded.
    virtual bool openFile(const QString &path) = 0;

    // Tells the user that no help was found ("ヘルプファイルが見つかりません", critical icon).
    virtual void showHelpMissing() = 0;
};

// The companion help program of the program in programFolder (ending in "/").
QString helpProgramPath(const QString &programFolder);

// Where the read-me may be, in order: beside the program (the build folder, a portable copy),
// then in the data folder of an installed copy.
QStringList readmePaths(const QString &programFolder);

// Opens the help: the companion program when it is there and starts, else the first read-me
// found that opens, else the missing-help message. Each is tried once.
void ShowHelp(const QString &programFolder, HelpOpener &opener);

} // namespace pelisato
