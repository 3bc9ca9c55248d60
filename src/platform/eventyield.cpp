// SPDX-License-Identifier: MIT
#include "platform/eventyield.h"

#include <QCoreApplication>

namespace pelisato {

void ProcessEventsYield::yield()
{
    QCoreApplication::processEvents();
}

} // namespace pelisato
