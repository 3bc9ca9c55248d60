// SPDX-License-Identifier: MIT
#include "app/startupwork.h"

#include <fontconfig/fontconfig.h>

namespace pelisato {

StartUpWork::StartUpWork()
{
    std::promise<void> fonts;
    fonts_ = fonts.get_future();
    worker_ = std::thread([fonts = std::move(fonts)]() mutable {
        FcInit();
        fonts.set_value();
    });
}

StartUpWork::~StartUpWork()
{
    worker_.join();
}

void StartUpWork::waitForFonts()
{
    fonts_.wait();
}

} // namespace pelisato
