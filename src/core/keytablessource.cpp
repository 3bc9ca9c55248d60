// SPDX-License-Identifier: MIT
// keytables_source FILE: writes the C++ source of the key tables, as a start registers them,
// to FILE (see keytablesdata.h). Run by the build.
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
