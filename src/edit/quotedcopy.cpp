// SPDX-License-Identifier: MIT
#include "edit/quotedcopy.h"

#include "edit/editmenu.h"
#include "edit/quotes.h"

namespace pelisato {

namespace {

constexpr int definitionsIndex = 1;
constexpr int lastMarkIndex = 2;

const QString lastQuoteFileName = QStringLiteral("LastQuote.ini");

} // namespace

QuotedCopy::QuotedCopy(EditSubmenu &quotes, SettingsFolder settings, Io io)
    : quotes_(quotes), settings_(std::move(settings)), io_(std::move(io))
{
}

void QuotedCopy::LoadLastQuote(const std::optional<QString> &mark)
{
    QString chosen = mark ? *mark : settings_.read(lastQuoteFileName).value_or(QString());
    if (chosen.isEmpty())
        chosen = DefaultQuoteMark;
    quotes_.setUserItem(lastMarkIndex, chosen);
}

void QuotedCopy::CopyWithQuote(int index)
{
    if (index == definitionsIndex) {
        if (io_.openUserDefinitions)
            io_.openUserDefinitions();
        return;
    }
    const EditMenuItem *item = quotes_.find(index);
    if (!item)
        return;
    const QString mark = item->tag;
    // The copy happens also when the file cannot be written.
    settings_.save(lastQuoteFileName, mark);
    LoadLastQuote(mark);
    const QString selection = io_.selectedText ? io_.selectedText() : QString();
    if (io_.setClipboard)
        io_.setClipboard(quotedText(selection, mark));
}

QString QuotedCopy::lastMark() const
{
    const EditMenuItem *item = quotes_.find(lastMarkIndex);
    return item ? item->tag : QString();
}

} // namespace pelisato
