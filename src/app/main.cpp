#include "widgets/keyboardapp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    pelisato::KeyboardApp keyboard;
    keyboard.start(QCoreApplication::applicationDirPath());
    return app.exec();
}
