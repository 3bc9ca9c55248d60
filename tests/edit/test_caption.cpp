// SPDX-License-Identifier: MIT
#include "edit/caption.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

class TestCaption : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty") << u""_s << u"0文字 (0Byte)"_s;
        QTest::newRow("two ASCII letters and a hiragana") << u"abあ"_s << u"3文字 (4Byte)"_s;
        QTest::newRow("kana and kanji") << u"かな漢字"_s << u"4文字 (8Byte)"_s;
        QTest::newRow("half-width katakana is one byte") << u"ｱｲ"_s << u"2文字 (2Byte)"_s;
        QTest::newRow("a line break is one character and one byte")
            << u"a\nb"_s << u"3文字 (3Byte)"_s;
        QTest::newRow("a question mark is inside code page 932") << u"?"_s << u"1文字 (1Byte)"_s;
        QTest::newRow("an emoji is one character, one byte, and outside")
            << u"a😀"_s << u"2文字 (2Byte) ※Shift_JIS外 1文字"_s;
        QTest::newRow("a BMP character outside code page 932")
            << u"é"_s << u"1文字 (1Byte) ※Shift_JIS外 1文字"_s;
        QTest::newRow("two characters outside, one of them a surrogate pair")
            << u"𠮷野家€"_s << u"4文字 (6Byte) ※Shift_JIS外 2文字"_s;
    }
    void caption()
    {
        QFETCH(QString, text);
        QTEST(textCaption(text), "caption");
    }
};

QTEST_GUILESS_MAIN(TestCaption)
#include "test_caption.moc"
