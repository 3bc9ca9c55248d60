// SPDX-License-Identifier: MIT
#pragma once

#include "input/optionmenu.h"
#include "input/textoutput.h"

#include <QList>
#include <QStringList>

namespace pelisato {

// A TextOutput that records every call and reports a scripted composition.
class RecordingOutput final : public TextOutput
{
public:
    Composition composition;  // what ReadComposition reports
    QStringList written;      // texts given to WriteComposition
    QList<StrokeString> sent; // strokes given to SendStrokes
    QList<InputMode> modes;   // modes set, in order

    Composition ReadComposition() override { return composition; }
    void WriteComposition(const QString &text) override { written.append(text); }
    bool SendStrokes(const StrokeString &strokes) override
    {
        sent.append(strokes);
        return true;
    }
    void setInputMode(InputMode mode) override { modes.append(mode); }

    bool nothingOutput() const { return written.isEmpty() && sent.isEmpty(); }
};

// A menu popup that chooses a scripted item (or dismisses with -1) and keeps what it showed.
class ScriptedPopup final : public MenuPopup
{
public:
    int choice = -1;
    QList<OptionItem> shown;
    int popups = 0;

    int popup(const QList<OptionItem> &items) override
    {
        ++popups;
        shown = items;
        return choice;
    }
};

} // namespace pelisato
