// SPDX-License-Identifier: MIT
// Build-time tool: writes the key tables, registered as a start would register them, as C++
// source of constant data (core/keytablesdata.h), so that the program only reads them.
//   keytables_source OUTPUT.cpp
#include "core/keyboard.h"
#include "core/keytablesdata.h"

#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: keytables_source FILE\n");
        return 2;
    }
    const pelisato::KeyRegistry registry = pelisato::Keyboard::buildKeyTables();
    if (registry.entryCount() == 0) {
        std::fprintf(stderr, "keytables_source: no key registered (is code page 932 there?)\n");
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(pelisato::keyTablesSource(registry)) < 0 || !file.flush()) {
        std::fprintf(stderr, "keytables_source: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
