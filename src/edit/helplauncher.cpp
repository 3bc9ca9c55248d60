// SPDX-License-Identifier: MIT
#include "edit/helplauncher.h"

#include <QFileInfo>

namespace pelisato {

QString helpProgramPath(const QString &programFolder)
{
    return programFolder + QStringLiteral("pelisato-help");
}

QStringList readmePaths(const QString &programFolder)
{
    // An installed copy keeps its programs in bin/ and the read-me in share/pelisato/.
    return {programFolder + QStringLiteral("Readme.txt"),
            programFolder + QStringLiteral("../share/pelisato/Readme.txt")};
}

void ShowHelp(const QString &programFolder, HelpOpener &opener)
{
    const QFileInfo program(helpProgramPath(programFolder));
    if (program.isFile() && program.isExecutable() && opener.startProgram(program.filePath()))
        return;
    for (const QString &path : readmePaths(programFolder)) {
        // The desktop's opener reports success before it has looked at the file.
        if (QFileInfo(path).isFile() && opener.openFile(path))
            return;
    }
    opener.showHelpMissing();
}

} // namespace pelisato
