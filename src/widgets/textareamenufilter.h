// SPDX-License-Identifier: MIT
#pragma once

#include "edit/popuprequest.h"

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;

namespace pelisato {

// The event filter of the edit popup on the text area (and its viewport, which receives the
// mouse): while installed it swallows the right-button release and the context-menu event;
// every other event passes unchanged. It is only ever installed once.
class TextAreaMenuFilter final : public QObject, public RequestFilter
{
    Q_OBJECT
public:
    // A filter for textArea, which it does not own (nor does the text area own it).
    explicit TextAreaMenuFilter(QAbstractScrollArea *textArea);
    ~TextAreaMenuFilter() override { remove(); }

    void install() override;
    void remove() override;

    // Whether the filter is in place.
    bool isInstalled() const { return installed_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QAbstractScrollArea> textArea_;
    bool installed_ = false;
};

// Reports a right-button press on the text area's viewport; the press itself passes on.
class RightPressWatcher final : public QObject
{
    Q_OBJECT
public:
    explicit RightPressWatcher(QAbstractScrollArea *textArea);

Q_SIGNALS:
    void rightPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace pelisato
