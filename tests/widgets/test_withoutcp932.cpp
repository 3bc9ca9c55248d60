// SPDX-License-Identifier: MIT
#include "app/keyboardapp.h"
#include "core/keyboard.h"
#include "core/keykinds.h"
#include "engines/linked/linkedengines.h"
#include "ime/inputmethod.h"
#include "input/keypress.h"
#include "text/cp932.h"
#include "widgets/mainwindow.h"
#include "widgets/textarea.h"

#include <QMessageBox>
#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

// The program on a system whose iconv cannot open code page 932: start-up once aborted here.
// Code page 932 opens once per process, so this test has a process of its own.
class TestWithoutCp932 final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setCp932CharsetForTesting("NO-SUCH-CHARSET"); }

    void startsAndSaysSoOnce()
    {
        QVERIFY(!cp932Available());
        KeyboardApp app(linkedEngines());
        app.start(u"/opt/pelisato"_s);
        const auto warnings = [&app] {
            return app.window().findChildren<QMessageBox *>(u"cp932Warning"_s).size();
        };
        // The steps after the failing ones still ran.
        QCOMPARE(app.keyboard().pressedKind(), int(Hiragana));
        QCOMPARE(app.keyboard().keys().text({KeyArray::ExKey, 0}), u"ﾞ ﾟ"_s);
        QCOMPARE(app.keyboard().state().keys.entryCount(), 0);

        // Keys that need code page 932 do nothing, and the program goes on.
        app.keyPress().pushed(8, 1);    // か
        app.keyPress().pushed(1008, 1); // Back Space
        for (const int code : {0, 1})
            Q_EMIT app.window().exKeyPushed(code, 1, 0, 0, 0);
        QCOMPARE(app.window().textArea()->inputMethod().compositionText(), QString());
        QCOMPARE(app.window().textArea()->toPlainText(), QString());

        // The first key that could not type said so, and only once.
        QTRY_COMPARE(warnings(), 1);
        app.keyPress().pushed(8, 1);
        QCoreApplication::processEvents();
        QCOMPARE(warnings(), 1);
    }
};

QTEST_MAIN(TestWithoutCp932)
#include "test_withoutcp932.moc"
