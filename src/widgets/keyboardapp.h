// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyboard.h"
#include "edit/desktoplinks.h"
#include "edit/editcommands.h"
#include "edit/editmenu.h"
#include "edit/linklauncher.h"
#include "edit/plaintextedittext.h"
#include "edit/wwwkey.h"
#include "input/keypress.h"
#include "input/phonepad.h"
#include "input/platformtextoutput.h"
#include "input/textareacallouts.h"
#include "input/textareakeys.h"
#include "input/undohistory.h"
#include "input/voicingkeys.h"
#include "platform/clipboard.h"
#include "platform/eventyield.h"
#include "platform/keysender.h"
#include "platform/keystate.h"
#include "platform/quitonsignals.h"
#include "settings/settingsfolder.h"
#include "settings/userdefkey.h"
#include "widgets/editfeatures.h"
#include "widgets/mainwindow.h"
#include "widgets/optionmenupopup.h"
#include "widgets/sendnotice.h"
#include "widgets/textareasend.h"

namespace pelisato {

// The whole keyboard: its state, its window, and the handlers that connect them to the text
// area's input method through the desktop stand-ins.
class KeyboardApp final
{
public:
    KeyboardApp();
    ~KeyboardApp();

    // Runs the start-up sequence for the program in executableFolder with the key tables
    // given, then shows the window.
    void start(const QString &executableFolder, KeyRegistry keyTables = Keyboard::buildKeyTables());

    Keyboard &keyboard() { return keyboard_; }
    MainWindow &window() { return window_; }
    KeyPress &keyPress() { return press_; }
    EditMenu &editMenu() { return editMenu_; }
    // Where the quoted copy, the edit popup and the help plug into the text area's keys.
    TextAreaCallOuts &callOuts() { return callOuts_; }
    UndoHistory &history() { return history_; }
    EditCommands &editCommands() { return commands_; }
    // Opens links and launches browser entries (the links submenu's click calls it).
    LinkLauncher &linkLauncher() { return links_; }

private:
    // Tells the user, in a box that leaves the window usable, that the keys cannot type.
    void warnCp932Missing();

    QuitOnSignals quitOnSignals_; // first: a send ends before its handlers go
    Keyboard keyboard_;
    MainWindow window_;
    FocusKeySender keys_;
    ApplicationKeyState keyState_;
    ProcessEventsYield yield_;
    PlatformTextOutput output_;
    VoicingKeys voicing_;
    PhonePad phonePad_;
    OptionMenuPopup popup_;
    KeyPress press_;
    EditMenu editMenu_;
    TextAreaCallOuts callOuts_;
    UndoHistory history_;
    PlainTextEditText text_;
    QtClipboard clipboard_;
    TextAreaKeys textKeys_;
    EditCommands commands_;
    SendNoticeLabel *sendNotice_;
    TextAreaSend *send_;
    std::unique_ptr<EditFeatures> editFeatures_; // made at start-up, for the program's folder
    DesktopLinks desktopLinks_;
    LinkLauncher links_;
    SettingsFolder settings_{QString()}; // decided once at start-up, for the program's folder
    UserDefKey userDefKey_;
    WwwKey wwwKey_;
};

} // namespace pelisato
