// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyregistry.h"

#include <future>
#include <thread>

namespace pelisato {

// Start-up work that needs no display, done on a thread of its own while the program connects
// to the display, which leaves a core idle: fontconfig's configuration and font cache, which
// every window drawing text needs (a quarter of the work before the first frame), and the key
// tables every key press reads, made from the tables built into the program.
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

    // The key tables, once built; callable once.
    KeyRegistry takeKeyTables();

private:
    std::thread worker_;
    std::future<void> fonts_;
    std::future<KeyRegistry> keyTables_;
};

} // namespace pelisato
