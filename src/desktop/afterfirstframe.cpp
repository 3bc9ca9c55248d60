// SPDX-License-Identifier: MIT
#include "desktop/afterfirstframe.h"

#include <QEvent>
#include <QWidget>

namespace pelisato {

namespace {

class AfterFirstFrame final : public QObject
{
public:
    AfterFirstFrame(QWidget &window, std::function<void()> run)
        : QObject(&window), run_(std::move(run))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the painting is flushed to the screen before this runs.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    run_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> run_;
};

} // namespace

void runAfterFirstFrame(QWidget &window, std::function<void()> run)
{
    new AfterFirstFrame(window, std::move(run));
}

} // namespace pelisato
