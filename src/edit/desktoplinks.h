#pragma once

#include "edit/linklauncher.h"

namespace pelisato {

// The real desktop for links: QProcess::startDetached, QDesktopServices::openUrl and the
// system clipboard.
class DesktopLinks final : public LinkDesktop
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override;
    bool openUrl(const QUrl &url) override;
    void setClipboardText(const QString &text) override;
};

} // namespace pelisato
