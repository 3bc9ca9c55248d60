// SPDX-License-Identifier: MIT
#pragma once

#include "settings/editedfile.h"
#include "settingswindows/closingsave.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pelisato {

// What the browser settings window edits, without the window: the rows of "Browse.ini" (each
// a whole entry line, name GS address GS parameters), the last always the placeholder row for
// a new entry, the selected row, and the three edit boxes of the selected row.
class BrowserSettings
{
public:
    // The placeholder row's name.
    static const QString placeholderName;

    // From the text of "Browse.ini": every line completed to at least three fields, then the
    // placeholder, row 0 selected. Without a file text (unreadable) no rows, none selected.
    explicit BrowserSettings(const std::optional<QString> &fileText);

    // From the file in settings; a missing file is read as an empty one, a file the window may
    // not rewrite (EditedFile::isEditable) as an unreadable one.
    static BrowserSettings load(const SettingsFolder &settings);

    // The file as the window opened it (of no folder when made from a text).
    const EditedFile &file() const { return file_; }

    // The rewritten file, when the rows differ from those loaded; an unchanged list, or a file
    // that was unreadable when the window opened, leaves the file untouched.
    QList<FileChange> changes() const;

    // Writes the changes without asking; whether the file was written.
    bool save() const;

    // The rows (lstData) and their names (lstName).
    const QStringList &rows() const { return rows_; }
    QStringList names() const;

    // The selected row, -1 when none.
    int selected() const { return selected_; }

    // A click on a name: selects the row and puts its fields into the boxes.
    void select(int row);

    // The boxes: the name, the address, the parameters one per line (LF).
    const QString &name() const { return name_; }
    const QString &address() const { return address_; }
    const QString &parameters() const { return parameters_; }

    // The user changed a box. A new name for the placeholder turns it into an entry and adds
    // a new placeholder. With no row selected the box changes and no row does.
    void setName(const QString &name);
    void setAddress(const QString &address);
    void setParameters(const QString &parameters);

    // Whether the Delete key may remove the selected row (not the placeholder, not none).
    bool canRemoveSelected() const;

    // The question the Delete key asks first: "項目「name」を削除しますか？".
    QString removeQuestion() const;

    // Removes the selected row; no row is selected afterwards and the boxes keep their texts.
    void removeSelected();

    // The text of "Browse.ini": every row but the placeholder, each ending in CR LF. Line breaks
    // and control characters typed into a box are not in it (entryFieldText), so a box never
    // splits its entry or adds a field.
    QString fileText() const;

private:
    bool isPlaceholder(int row) const { return row == rows_.size() - 1; }
    void StoreRow();

    EditedFile file_;
    QStringList rows_;
    QStringList loadedRows_;
    int selected_ = -1;
    bool unreadable_ = false;
    QString name_;
    QString address_;
    QString parameters_;
};

} // namespace pelisato
