// SPDX-License-Identifier: MIT
#include "widgets/keyrepeatfilter.h"

#include "platform/keysender.h"

#include <QKeyEvent>

#include <utility>

namespace pelisato {

KeyRepeatFilter::KeyRepeatFilter(std::function<void(int virtualKey, int shift)> keyUp)
    : keyUp_(std::move(keyUp))
{
    heldReleaseTimer_.setSingleShot(true);
    heldReleaseTimer_.setInterval(50);
    QObject::connect(&heldReleaseTimer_, &QTimer::timeout, &heldReleaseTimer_, [this] { flush(); });
}

void KeyRepeatFilter::pressed(const QKeyEvent &event)
{
    if (heldRelease_) {
        // A press of the released key at the release's very time is the key repeating.
        if (event.key() == heldRelease_->key && event.timestamp() == heldRelease_->time)
            heldRelease_.reset();
        else
            flush();
    }
}

void KeyRepeatFilter::released(const QKeyEvent &event, int virtualKey, int shift)
{
    // A release made by a program (no time stamp) or by the keyboard's own keys has no repeat
    // to wait for.
    if (event.timestamp() != 0 && !dynamic_cast<const VirtualKeyEvent *>(&event)) {
        heldRelease_ = HeldRelease{event.key(), event.timestamp(), virtualKey, shift};
        heldReleaseTimer_.start();
    } else {
        keyUp_(virtualKey, shift);
    }
}

void KeyRepeatFilter::flush()
{
    heldReleaseTimer_.stop();
    if (const std::optional<HeldRelease> release = std::exchange(heldRelease_, std::nullopt))
        keyUp_(release->virtualKey, release->shift);
}

} // namespace pelisato
