// SPDX-License-Identifier: MIT
#include "edit/quotedcopy.h"

#include "edit/editmenu.h"
#include "edit/quotes.h"
#include "input/editabletext.h"
#include "platform/clipboard.h"

namespace pelisato {

namespace {

constexpr int definitionsIndex = 1;
constexpr int lastMarkIndex = 2;

QString lastQuoteFileName()
{
    return QStringLiteral("LastQuote.ini");
}

} // namespace

QuotedCopy::QuotedCopy(EditSubmenu &quotes, SettingsFolder settings, const EditableText &text,
                       Clipboard &clipboard, std::function<void()> openUserDefinitions)
    : quotes_(quotes), settings_(std::move(settings)), text_(text), clipboard_(clipboard),
      openUserDefinitions_(std::move(openUserDefinitions))
{
}

void QuotedCopy::LoadLastQuote(const std::optional<QString> &mark)
{
    QString chosen = mark ? *mark : settings_.read(lastQuoteFileName()).value_or(QString());
    if (chosen.isEmpty())
        chosen = DefaultQuoteMark;
    quotes_.setUserItem(lastMarkIndex, chosen);
}

void QuotedCopy::CopyWithQuote(int index)
{
    if (index == definitionsIndex) {
        if (openUserDefinitions_)
            openUserDefinitions_();
        return;
    }
    const EditMenuItem *item = quotes_.find(index);
    if (!item)
        return;
    const QString mark = item->tag;
    // The copy happens also when the file cannot be written.
    settings_.save(lastQuoteFileName(), mark);
    LoadLastQuote(mark);
    clipboard_.clear();
    clipboard_.setText(quotedText(text_.selectedText(), mark));
}

} // namespace pelisato
