// SPDX-License-Identifier: MIT
#include "settingswindows/browsersettings.h"

#include "input/listmenus.h"
#include "settings/browserentry.h"

#include <limits>

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

const QString kBrowseFile = u"Browse.ini"_s;

// A row has at least three fields: name GS address GS parameters.
QString completedRow(const QString &line)
{
    QString row = line;
    for (qsizetype fields = line.count(GS) + 1; fields < 3; ++fields)
        row += GS;
    return row;
}

} // namespace

const QString BrowserSettings::placeholderName = u"新しいアイテム"_s;

BrowserSettings::BrowserSettings(const std::optional<QString> &fileText)
{
    if (!fileText) {
        unreadable_ = true;
        return;
    }
    for (const QString &line : listLines(*fileText, std::numeric_limits<qsizetype>::max()))
        rows_.append(completedRow(line));
    loadedRows_ = rows_;
    rows_.append(placeholderName + GS + GS);
    select(0);
}

BrowserSettings BrowserSettings::load(const SettingsFolder &settings)
{
    const EditedFile file = EditedFile::open(settings, kBrowseFile);
    BrowserSettings browser(file.isEditable() ? std::optional(file.text()) : std::nullopt);
    browser.file_ = file;
    return browser;
}

QList<FileChange> BrowserSettings::changes() const
{
    if (unreadable_ || rows_.sliced(0, rows_.size() - 1) == loadedRows_)
        return {};
    return {{file_, fileText()}};
}

bool BrowserSettings::save() const
{
    const QList<FileChange> changes = this->changes();
    return !changes.isEmpty() && saveChanges(changes);
}

QStringList BrowserSettings::names() const
{
    QStringList names;
    for (const QString &row : rows_)
        names.append(row.section(GS, 0, 0));
    return names;
}

void BrowserSettings::select(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    selected_ = row;
    name_ = rows_[row].section(GS, 0, 0);
    address_ = rows_[row].section(GS, 1, 1);
    parameters_ = rows_[row].section(GS, 2).replace(GS, u'\n');
}

void BrowserSettings::setName(const QString &name)
{
    name_ = name;
    if (selected_ < 0)
        return;
    if (isPlaceholder(selected_))
        rows_.append(placeholderName + GS + GS);
    StoreRow();
}

void BrowserSettings::setAddress(const QString &address)
{
    address_ = address;
    StoreRow();
}

void BrowserSettings::setParameters(const QString &parameters)
{
    parameters_ = parameters;
    StoreRow();
}

void BrowserSettings::StoreRow()
{
    if (selected_ < 0)
        return;
    rows_[selected_] = entryFieldText(name_) + GS + entryFieldText(address_) + GS +
                       entryParametersText(parameters_).replace(u'\n', GS);
}

bool BrowserSettings::canRemoveSelected() const
{
    return selected_ >= 0 && !isPlaceholder(selected_);
}

QString BrowserSettings::removeQuestion() const
{
    return u"項目「"_s + rows_.value(selected_).section(GS, 0, 0) + u"」を削除しますか？"_s;
}

void BrowserSettings::removeSelected()
{
    if (!canRemoveSelected())
        return;
    rows_.removeAt(selected_);
    selected_ = -1;
}

QString BrowserSettings::fileText() const
{
    QString text;
    for (qsizetype i = 0; i + 1 < rows_.size(); ++i)
        text += rows_[i] + u"\r\n"_s;
    return text;
}

} // namespace pelisato
