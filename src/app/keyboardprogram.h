// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class QWidget;

namespace pelisato {

class CommandLine;
class ConverterNotice;
class KanaKanjiConverter;
class TextArea;

// The keyboard as a desktop program: names itself to the desktop (name, version, icon, the
// desktop entry it belongs to), makes its controls readable by screen readers, opens the
// window with the conversion engine chosen, and when asked writes the text out once the
// window has closed.
class KeyboardProgram final
{
public:
    explicit KeyboardProgram(const CommandLine &commandLine);

    // Runs the keyboard until its window closes; returns the program's exit code. Needs the
    // application object.
    int run();

private:
    // The conversion engine the command line or the user's setting chose, set in the text
    // area; Mozc starts after the window's first frame.
    std::unique_ptr<KanaKanjiConverter> startConverter(QWidget &window, TextArea &textArea,
                                                       ConverterNotice &notice);

    const CommandLine &commandLine_;
};

} // namespace pelisato
