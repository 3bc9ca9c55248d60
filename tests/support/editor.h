// SPDX-License-Identifier: MIT
#pragma once

#include "edit/editcommands.h"
#include "edit/editmenu.h"
#include "input/textareacallouts.h"
#include "input/textareakeys.h"
#include "input/undohistory.h"
#include "platform/virtualkey.h"
#include "support/fakekeystate.h"
#include "support/faketext.h"
#include "support/recordingclipboard.h"
#include "support/recordingoutput.h"

#include <QDateTime>
#include <QStringList>

namespace pelisato {

// The text area's keys and the edit commands over a fake text, as the keyboard wires them.
struct Editor
{
    FakeText text;
    UndoHistory history;
    FakeKeyState keyState;
    RecordingOutput output;
    TextAreaCallOuts callOuts;
    RecordingClipboard clipboard;
    EditMenu menu;
    QDateTime now;
    TextAreaKeys keys{text, history, keyState, output, callOuts};
    EditCommands commands{menu, text, clipboard, output, history, keys, [this] { return now; }};

    explicit Editor(const QString &initial = {}, int caret = -1, int selected = 0)
        : text(initial, caret, selected)
    {
        menu.buildTagIndex();
        keys.setCommands(&commands);
    }

    // Runs a script of keyboard events as the text area reports them, the text box applying
    // each: "D65" key-down of code 65 (a Delete that is no shortcut deletes), "P97" key-press
    // of character 97 (entered unless dropped), "U65" key-up; "S" before a token holds Shift,
    // "C" Ctrl.
    void run(const QString &script)
    {
        for (const QString &token : script.split(u' ', Qt::SkipEmptyParts)) {
            int shift = 0;
            qsizetype at = 0;
            for (; token[at] == u'S' || token[at] == u'C'; ++at)
                shift |= token[at] == u'S' ? 1 : 2;
            const QChar what = token[at];
            int code = token.mid(at + 1).toInt();
            if (what == u'D') {
                keys.keyDown(code, shift);
                if (code == vk::Delete && shift == 0)
                    text.deleteForward();
            } else if (what == u'P') {
                keys.keyPress(code);
                if (code != 0)
                    text.enter(code);
            } else if (what == u'U') {
                keys.keyUp(code, shift);
            }
        }
    }

    // Delivers the Delete keys the commands sent, as the text area would receive them.
    void deliverSentDeletes()
    {
        const qsizetype count = output.sent.size();
        output.sent.clear();
        for (qsizetype i = 0; i < count; ++i)
            run(QStringLiteral("D46 U46"));
    }

    void command(const char *tag) { commands.runEditCommand(QString::fromLatin1(tag)); }

    // The records as "kind|start|removed|inserted" (line breaks as \n), oldest first.
    QStringList records() const
    {
        QStringList out;
        for (const EditRecord &r : history.UndoList())
            out.append(QStringLiteral("%1|%2|%3|%4")
                           .arg(int(r.Kind))
                           .arg(r.Start)
                           .arg(QString(r.Removed).replace(u'\n', QStringLiteral("\\n")),
                                QString(r.Inserted).replace(u'\n', QStringLiteral("\\n"))));
        return out;
    }
};

} // namespace pelisato
