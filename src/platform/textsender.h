// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace pelisato {

// Hands a text to another application: types it into the window the user worked in before, or
// arms itself to type it into the next window that takes the focus, or copies it.
class TextSender
{
public:
    enum class Result {
        Typed,  // the text was typed into the other window
        Armed,  // the text will be typed into the window that takes the focus next
        Copied, // the text is on the clipboard
        Failed, // nothing was sent
    };

    virtual ~TextSender() = default;

    // Sends text (not empty).
    virtual Result send(const QString &text) = 0;

    // Called with Typed or Failed when an armed text has been handled.
    void setArmedFinished(std::function<void(Result)> finished) { finished_ = std::move(finished); }

protected:
    void finishArmed(Result result)
    {
        if (finished_)
            finished_(result);
    }

private:
    std::function<void(Result)> finished_;
};

// The fallback that works everywhere: the text goes on the clipboard.
class ClipboardTextSender final : public TextSender
{
public:
    Result send(const QString &text) override;
};

} // namespace pelisato
