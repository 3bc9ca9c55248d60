// SPDX-License-Identifier: MIT
#include "platform/textsender.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pelisato {

TextSender::Result ClipboardTextSender::send(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return Result::Failed;
    clipboard->setText(text);
    return Result::Copied;
}

} // namespace pelisato
