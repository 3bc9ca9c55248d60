// SPDX-License-Identifier: MIT
#pragma once

#include "edit/helplauncher.h"

#include <QPointer>
#include <QWidget>

namespace pelisato {

// The real help opener: QProcess::startDetached, the desktop's default handler, a message box
// over the keyboard window.
class DesktopHelpOpener final : public HelpOpener
{
public:
    explicit DesktopHelpOpener(QWidget *window) : window_(window) {}

    bool startProgram(const QString &path) override;
    bool openFile(const QString &path) override;
    void showHelpMissing() override;

private:
    QPointer<QWidget> window_;
};

} // namespace pelisato
