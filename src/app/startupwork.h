// SPDX-License-Identifier: MIT
#pragma once

#include <future>
#include <thread>

namespace pelisato {

// Start-up work that needs no display, done on a thread of its own while the program connects
// to the display, which leaves a core idle: fontconfig's configuration and font cache, which
// every window drawing text needs (a quarter of the work before the first frame).
class StartUpWork
{
public:
    StartUpWork();
    ~StartUpWork();
    StartUpWork(const StartUpWork &) = delete;
    StartUpWork &operator=(const StartUpWork &) = delete;

    // Must come before Qt's font database is first used, so that the two never load
    // fontconfig's configuration side by side. Qt then finds it loaded.
    void waitForFonts();

private:
    std::thread worker_;
    std::future<void> fonts_;
};

} // namespace pelisato
