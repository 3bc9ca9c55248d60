// SPDX-License-Identifier: MIT
#include "desktop/converternotice.h"
#include "ime/inputmethod.h"
#include "platform/keysender.h"
#include "platform/virtualkey.h"
#include "support/fakeconverter.h"
#include "widgets/textarea.h"

#include <QLabel>
#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

class TestConverterNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsOnceWhenTheEngineCannotStart_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("shown");
        QTest::newRow("engine that could not start") << false << true;
        QTest::newRow("engine that failed one reading") << true << false;
    }

    void showsOnceWhenTheEngineCannotStart()
    {
        QFETCH(bool, available);
        QFETCH(bool, shown);
        FakeConverter converter;
        converter.setAvailable(available);
        converter.setFailing(true);
        TextArea area;
        area.setConverter(&converter);
        area.resize(392, 128);
        auto *notice = new ConverterNotice(&area);
        area.show();
        FocusKeySender keys(&area);
        const auto type = [&keys](const QList<int> &codes) {
            for (int code : codes) {
                keys.sendKey(code, false);
                keys.sendKey(code, true);
            }
        };

        type({0x4B, 0x41});
        QVERIFY(notice->label()->isHidden());
        type({vk::Space});
        QCOMPARE(notice->label()->isVisible(), shown);
        QCOMPARE(area.inputMethod().compositionText(), u"か"_s); // typing kana goes on
        if (!shown)
            return;
        QVERIFY(notice->label()->text().contains(u"「anthy」"_s));
        QCOMPARE(notice->label()->geometry().bottom(), area.viewport()->geometry().bottom());

        QTest::mouseClick(notice->label(), Qt::LeftButton);
        QVERIFY(notice->label()->isHidden());
        type({vk::Space});
        QVERIFY(notice->label()->isHidden());
    }

    // A later trouble (Mozc given up for Anthy) is told once, in the same place.
    void tellsEachTextOnce()
    {
        TextArea area;
        area.resize(392, 128);
        auto *notice = new ConverterNotice(&area);
        area.show();
        notice->tell(u"Mozc を使えません"_s);
        QVERIFY(notice->label()->isVisible());
        QCOMPARE(notice->label()->text(), u"Mozc を使えません"_s);
        QCOMPARE(notice->label()->geometry().bottom(), area.viewport()->geometry().bottom());
        QTest::mouseClick(notice->label(), Qt::LeftButton);
        notice->tell(u"Mozc を使えません"_s);
        QVERIFY(notice->label()->isHidden());
    }
};

QTEST_MAIN(TestConverterNotice)
#include "test_converternotice.moc"
