// SPDX-License-Identifier: MIT
#include "widgets/editfeatures.h"

#include "edit/editmenu.h"
#include "edit/helplauncher.h"
#include "input/textareacallouts.h"
#include "settings/listmenus.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pelisato {

EditFeatures::EditFeatures(const Parts &parts)
    : textArea_(parts.textArea), programFolder_(parts.programFolder),
      helpOpener_(parts.textArea->window()),
      settings_(SettingsFolder::forProgram(parts.programFolder)),
      quotes_(
          parts.menu.quotes(), settings_,
          {.selectedText = [this] { return selectedText(); },
           .setClipboard = [](const QString &text) { QGuiApplication::clipboard()->setText(text); },
           .openUserDefinitions = {}}),
      popup_(parts.textArea, parts.menu, parts.keyState, parts.keys,
             {.facts = [this] { return EditPopupFacts::of(selectedText(), 0, 0); },
              .fillLists = [this](EditMenu &menu) { fillLists(menu); },
              .runEditCommand = {},
              .quoteClicked = [this](int index) { quotes_.CopyWithQuote(index); },
              .dicClicked = {},
              .linkClicked = {}})
{
    parts.callOuts.CopyWithQuote = [this](int index) { quotes_.CopyWithQuote(index); };
    parts.callOuts.startRightClickTimer = [this] { popup_.request().shiftF10(); };
    parts.callOuts.ShowHelp = [this] { ShowHelp(programFolder_, helpOpener_); };
}

void EditFeatures::fillLists(EditMenu &menu) const
{
    // Read afresh for every popup, so an edit in a settings window shows at once.
    constexpr int firstListIndex = 12;
    FillQuoteMenu(menu.quotes(), firstListIndex, settings_);
    FillDicMenu(menu.dics(), firstListIndex, settings_);
    FillBrowserMenu(menu.links(), firstListIndex, settings_);
}

QString EditFeatures::selectedText() const
{
    if (!textArea_)
        return {};
    // The text area reports a line break inside a selection as a paragraph separator.
    return textArea_->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace pelisato
