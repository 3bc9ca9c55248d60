#include "core/keyboard.h"
#include "widgets/mainwindow.h"
#include "widgets/textarea.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    pelisato::Keyboard keyboard;
    pelisato::MainWindow window(keyboard);
    QObject::connect(&keyboard, &pelisato::Keyboard::inputModeRequested, window.textArea(),
                     &pelisato::TextArea::setInputMode);
    keyboard.Load(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
