// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace pelisato {

// The features the text area's keys call out to that live elsewhere: the quoted copy (Ctrl+Q),
// the edit popup's right-click timer (Shift+F10) and the help (F1). Each does nothing until
// the feature sets it.
struct TextAreaCallOuts
{
    std::function<void(int quoteItem)> CopyWithQuote; // the quote command of a quote menu item
    std::function<void()> startRightClickTimer;       // timRightClick at an interval of 1 ms
    std::function<void()> ShowHelp;

    void copyWithQuote(int quoteItem) const
    {
        if (CopyWithQuote)
            CopyWithQuote(quoteItem);
    }
    void rightClick() const
    {
        if (startRightClickTimer)
            startRightClickTimer();
    }
    void showHelp() const
    {
        if (ShowHelp)
            ShowHelp();
    }
};

} // namespace pelisato
