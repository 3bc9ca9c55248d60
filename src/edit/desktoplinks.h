// SPDX-License-Identifier: MIT
#pragma once

#include "edit/linklauncher.h"

namespace pelisato {

// The real desktop for links: QProcess::startDetached and QDesktopServices::openUrl.
class DesktopLinks final : public LinkDesktop
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override;
    bool openUrl(const QUrl &url) override;
};

} // namespace pelisato
