// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace pelisato {

// Where the settings files ("UserDic.ini", "Quote.ini", "Browse.ini", "LastQuote.ini") live,
// and how they are read and saved: code page 932 text, saved whole through a temporary file
// renamed over the old one, so a failed save leaves the old file as it was.
class SettingsFolder
{
public:
    // The settings of the program in programFolder (ending in one separator): that folder
    // when it is writable (a portable copy), otherwise userConfigFolder(); also for an installed
    // copy, whose program folder bin/ has its data folder ../share/pelisato/ beside it.
    static SettingsFolder forProgram(const QString &programFolder);

    // Settings kept in folder, which ends in one separator.
    explicit SettingsFolder(const QString &folder) : folder_(folder) {}

    // $XDG_CONFIG_HOME/pelisato/, by default ~/.config/pelisato/.
    static QString userConfigFolder();

    // The folder, ending in one separator.
    const QString &folder() const { return folder_; }

    // The path of a settings file.
    QString pathOf(const QString &fileName) const { return folder_ + fileName; }

    // The whole file decoded from code page 932, or nothing when it cannot be opened. Bytes
    // that start no character become U+FFFD; NUL and lone CR or LF come through as they are.
    std::optional<QString> read(const QString &fileName) const;

    // Files larger than this are not loaded into a settings window, which would take tens of
    // seconds to show 10 MB; they are not settings the windows wrote.
    static constexpr qint64 maxEditableSize = 1024 * 1024;

    // Whether a settings window may load the file and rewrite it when it closes: the file is
    // missing, or it can be read and is no larger than maxEditableSize.
    bool canEdit(const QString &fileName) const;

    // Replaces the file by text in code page 932 (a character the code page lacks becomes
    // "?"), creating the folder when needed. False when it failed; the old file is then kept.
    bool save(const QString &fileName, const QString &text) const;

private:
    QString folder_;
};

} // namespace pelisato
