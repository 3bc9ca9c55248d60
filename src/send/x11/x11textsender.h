// SPDX-License-Identifier: MIT
#pragma once

#include "send/previouswindow.h"
#include "send/textsender.h"
#include "send/typingworker.h"

#include <QByteArray>

#include <functional>
#include <memory>

namespace pelisato {

// Types into the window the user worked in before, on X11, from a thread and an X connection
// of its own: it asks the window manager to activate the target, checks before every batch
// that the target is still active and no modifier or Escape is held, and types with XTest.
// Characters go on the keyboard map's spare keys, every character of a batch in one map
// change, and one change restores the map, however the typing ends. While they are on, a root
// window property names them, so that the next run can restore a map a killed run left changed.
class X11TextSender final : public TextSender
{
public:
    // A sender on the X display displayName, or null when the server lacks XTest.
    static std::unique_ptr<X11TextSender> create(const QByteArray &displayName,
                                                 std::function<WindowId()> target);

    Start send(const QString &text, Finished finished) override;
    void cancel() override { worker_.cancel(); }

    // Restores spare keys that a run which ended without restoring them left mapped.
    static void restoreSpareKeys(const QByteArray &displayName);

private:
    X11TextSender(QByteArray displayName, std::function<WindowId()> target);

    QByteArray displayName_;
    std::function<WindowId()> target_;
    TypingWorker worker_;
};

} // namespace pelisato
