// SPDX-License-Identifier: MIT
#pragma once

#include "settings/editedfile.h"
#include "settingswindows/closingsave.h"

#include <QList>
#include <QString>

namespace pelisato {

// The two lists the user definitions window edits, as its boxes show them: the quote marks
// ("Quote.ini") and the dictionary ("UserDic.ini"), one entry per line, lines broken by LF,
// with the files they came from.
struct UserDefinitions
{
    QString quotes;
    QString dictionary;
    // The files as the window opened them. A file the window may not rewrite (unreadable, too
    // large, not code page 932) gives a read-only box, and is never written.
    EditedFile quoteFile{};
    EditedFile dictionaryFile{};

    // Both files of settings.
    static UserDefinitions load(const SettingsFolder &settings);

    // The files whose box text differs from what was loaded, each with its new file text; the
    // dictionary first. An unchanged box leaves its file untouched.
    QList<FileChange> changes() const;

    // Writes every change without asking.
    void save() const { saveChanges(changes()); }

    // The file text of a box: CR LF between entries, empty lines collapsed, no line break at
    // either end (one CR LF trimmed at each end, as the file format has it).
    static QString fileTextOf(const QString &boxText);

    // The box text of a file: its CR LF become the box's LF.
    static QString boxTextOf(const QString &fileText);
};

} // namespace pelisato
