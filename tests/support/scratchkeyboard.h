// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyboard.h"
#include "input/keypress.h"
#include "input/phonepad.h"
#include "input/voicingkeys.h"
#include "settings/settingsfolder.h"
#include "support/recordingoutput.h"

#include <QFile>
#include <QTemporaryDir>

namespace pelisato {

// A keyboard after start-up whose program folder is a scratch folder, with its press handler;
// output and popups are recorded.
struct ScratchKeyboard
{
    QTemporaryDir dir;
    Keyboard keyboard;
    RecordingOutput output;
    ScriptedPopup popup;
    VoicingKeys voicing{keyboard.state().keys, output};
    PhonePad phonePad{keyboard, output, voicing};
    KeyPress press{keyboard, output, phonePad, popup};
    SettingsFolder settings{QString()}; // the program folder, as the program decides it

    ScratchKeyboard()
    {
        keyboard.Load(dir.path());
        settings = SettingsFolder::forProgram(keyboard.state().ProgramFolder);
    }

    // Writes a settings file into the program folder.
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

} // namespace pelisato
