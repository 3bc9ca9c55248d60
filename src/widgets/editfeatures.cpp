// SPDX-License-Identifier: MIT
#include "widgets/editfeatures.h"

#include "edit/editmenu.h"
#include "edit/helplauncher.h"
#include "edit/linklauncher.h"
#include "input/editabletext.h"
#include "input/listmenus.h"
#include "input/textareacallouts.h"
#include "input/textoutput.h"
#include "input/undohistory.h"

namespace pelisato {

EditFeatures::EditFeatures(Parts parts)
    : menu_(parts.menu), text_(parts.text), output_(parts.output), links_(parts.links),
      openUserDefinitions_(std::move(parts.openUserDefinitions)),
      programFolder_(parts.programFolder), helpOpener_(parts.textArea->window()),
      settings_(parts.settings), quotes_(parts.menu.quotes(), settings_, parts.text,
                                         parts.clipboard, [this] { openUserDefinitions_(); }),
      popup_(parts.textArea, parts.menu, parts.keyState, parts.keys,
             {.facts =
                  [&text = parts.text, &history = parts.history] {
                      return EditPopupFacts::of(text.selectedText(), history.UndoDepth(),
                                                int(history.UndoList().size()));
                  },
              .fillLists = [this](EditMenu &menu) { fillLists(menu); },
              .runEditCommand = std::move(parts.runEditCommand),
              .quoteClicked = [this](int index) { quotes_.CopyWithQuote(index); },
              .dicClicked = [this](int index) { dicClicked(index); },
              .linkClicked = [this](int index) { linkClicked(index); }})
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

void EditFeatures::dicClicked(int index)
{
    // Item 1 is "登録"; the entries read from "UserDic.ini" follow the separator.
    if (index == 1) {
        openUserDefinitions_();
        return;
    }
    if (const EditMenuItem *item = menu_.dics().find(index); item && index > 11)
        output_.WriteComposition(item->tag);
}

void EditFeatures::linkClicked(int index)
{
    const EditMenuItem *item = menu_.links().find(index);
    links_.linksClicked(index, item ? item->tag : QString(), text_.selectedText());
}

} // namespace pelisato
