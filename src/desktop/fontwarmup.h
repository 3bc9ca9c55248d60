// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

namespace pelisato {

// Loads fontconfig's configuration and font cache on a thread of its own while the program
// connects to the display. Every window that draws text needs them, they are a quarter of the
// work before the first frame, and the display connection leaves a core idle meanwhile.
// Qt's font database finds them loaded; wait() must come before it is first used, so that the
// two never load them side by side.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void wait();

private:
    std::thread thread_;
};

} // namespace pelisato
