#pragma once

#include "settings/settingsfolder.h"

#include <QString>

namespace pelisato {

// The two lists the user definitions window edits, as its boxes show them: the quote marks
// ("Quote.ini") and the dictionary ("UserDic.ini"), one entry per line, lines broken by LF.
struct UserDefinitions
{
    QString quotes;
    QString dictionary;
    // False for a file the window may not rewrite (unreadable, or too large to show): its box
    // is empty and read-only, and saving leaves the file alone, so closing never empties it.
    bool quotesEditable = true;
    bool dictionaryEditable = true;

    // Both files; a missing or unreadable file gives an empty box.
    static UserDefinitions load(const SettingsFolder &settings);

    // Saves both files that are editable, first the dictionary, then the quote marks.
    void save(const SettingsFolder &settings) const;

    // The file text of a box: CR LF between entries, empty lines collapsed, no line break at
    // either end (one CR LF trimmed at each end, as the file format has it).
    static QString fileTextOf(const QString &boxText);

    // The box text of a file: its CR LF become the box's LF.
    static QString boxTextOf(const QString &fileText);
};

} // namespace pelisato
