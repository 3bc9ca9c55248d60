// SPDX-License-Identifier: MIT
#pragma once

namespace pelisato {

class CommandLine;

// The keyboard as a desktop program: names itself to the desktop (name, version, icon, the
// desktop entry it belongs to), makes its controls readable by screen readers, opens the
// window, and when asked writes the text out once the window has closed.
class KeyboardProgram final
{
public:
    explicit KeyboardProgram(const CommandLine &commandLine);

    // Runs the keyboard until its window closes; returns the program's exit code. Needs the
    // application object.
    int run();

private:
    const CommandLine &commandLine_;
};

} // namespace pelisato
