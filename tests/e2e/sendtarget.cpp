// SPDX-License-Identifier: MIT
// The target of the end-to-end send tests: a Qt text box titled "SendTarget" that writes its
// whole text to the file named by its argument whenever the text changes.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("sendtarget"));
    if (argc < 2)
        return 2;
    const QString path = QFile::decodeName(argv[1]);
    QPlainTextEdit box;
    box.setWindowTitle(QStringLiteral("SendTarget"));
    box.resize(300, 120);
    QObject::connect(&box, &QPlainTextEdit::textChanged, &box, [&box, &path] {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(box.toPlainText().toUtf8());
    });
    box.show();
    return app.exec();
}
