// SPDX-License-Identifier: MIT
#include "edit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pelisato {

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString QtClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

} // namespace pelisato
