// SPDX-License-Identifier: MIT
// The yardstick for the keyboard window's start-up: an empty Qt window of the same size and kind
// that does nothing else, started and measured exactly like the program.
#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(u"Bare window"_s);
    window.setFixedSize(528, 376);
    window.show();
    return app.exec();
}
