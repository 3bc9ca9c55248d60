// SPDX-License-Identifier: MIT
#pragma once

namespace pelisato {

// Lets pending events run: the stand-in for the yield (DoEvents) after each synthesised key.
class EventYield
{
public:
    virtual ~EventYield() = default;

    // Processes the events that are pending, then returns.
    virtual void yield() = 0;
};

// The real yield: QCoreApplication::processEvents().
class ProcessEventsYield final : public EventYield
{
public:
    void yield() override;
};

} // namespace pelisato
