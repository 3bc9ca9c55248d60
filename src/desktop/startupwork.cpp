// SPDX-License-Identifier: MIT
#include "desktop/startupwork.h"

#include "core/keytablesdata.h"

#include <fontconfig/fontconfig.h>

namespace pelisato {

StartUpWork::StartUpWork()
{
    std::promise<void> fonts;
    std::promise<KeyRegistry> keyTables;
    fonts_ = fonts.get_future();
    keyTables_ = keyTables.get_future();
    // One thread, the fonts first: the display connection needs the other core too.
    worker_ = std::thread([fonts = std::move(fonts), keyTables = std::move(keyTables)]() mutable {
        FcInit();
        fonts.set_value();
        keyTables.set_value(builtInKeyTables());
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

KeyRegistry StartUpWork::takeKeyTables()
{
    return keyTables_.get();
}

} // namespace pelisato
