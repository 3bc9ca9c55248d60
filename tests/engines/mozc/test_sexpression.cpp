// SPDX-License-Identifier: MIT
#include "engines/mozc/sexpression.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

class TestSExpression final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A path of keys into the expression, and the text found there (empty: not found).
    void reads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("found");
        const QByteArray answer =
            "((emacs-event-id . 3)(output . ((preedit . ((segment ((value . \"会社\")(key . "
            "\"かいしゃ\"))((value . \"の\")))))(consumed . t))))";
        QTest::newRow("dotted atom") << answer << QStringList{u"emacs-event-id"_s} << u"3"_s;
        QTest::newRow("dotted list is the list")
            << answer << QStringList{u"output"_s, u"consumed"_s} << u"t"_s;
        QTest::newRow("repeated field by index")
            << answer << QStringList{u"output"_s, u"preedit"_s, u"segment"_s, u"1"_s, u"value"_s}
            << u"の"_s;
        QTest::newRow("UTF-8 string")
            << answer << QStringList{u"output"_s, u"preedit"_s, u"segment"_s, u"0"_s, u"key"_s}
            << u"かいしゃ"_s;
        QTest::newRow("missing key") << answer << QStringList{u"result"_s} << QString();
        QTest::newRow("index past the end")
            << answer << QStringList{u"output"_s, u"preedit"_s, u"segment"_s, u"2"_s} << QString();
        QTest::newRow("escapes in a string")
            << QByteArray("((m . \"a\\\"b\\\\c\\nd\"))") << QStringList{u"m"_s} << u"a\"b\\c\nd"_s;
        QTest::newRow("blanks around")
            << QByteArray(" \t((a . x))\r\n") << QStringList{u"a"_s} << u"x"_s;
    }

    void reads()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, path);
        QFETCH(QString, found);
        const std::optional<SExpression> expression = SExpression::parse(text);
        QVERIFY(expression);
        std::optional<SExpression> at = *expression;
        for (const QString &key : path) {
            bool isIndex = false;
            const int index = key.toInt(&isIndex);
            at = isIndex ? (at->isList() && index < at->items().size()
                                ? std::optional(at->items().at(index))
                                : std::nullopt)
                         : at->value(key);
            if (!at)
                break;
        }
        QCOMPARE(at ? at->text() : QString(), found);
    }

    // path() replaced the expression by one of its own items and read freed memory.
    void pathThroughAnIndex()
    {
        const std::optional<SExpression> expression =
            SExpression::parse("((a . (((b . \"x\")) ((b . \"y\") (c . 1)))))");
        QVERIFY(expression);
        QCOMPARE(expression->path({u"a", u"1", u"b"})->text(), u"y"_s);
        QCOMPARE(expression->path({u"a", u"1", u"c"})->toInteger(), 1);
        QVERIFY(!expression->path({u"a", u"2"}));
    }

    void rejects_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unclosed list") << QByteArray("((a . 1)");
        QTest::newRow("unclosed string") << QByteArray("(\"abc)");
        QTest::newRow("two expressions") << QByteArray("(a) (b)");
        QTest::newRow("stray close") << QByteArray(")");
        QTest::newRow("dot first") << QByteArray("( . a)");
        QTest::newRow("two after a dot") << QByteArray("(a . b c)");
        QTest::newRow("escape at the end") << QByteArray("(\"a\\");
        QTest::newRow("too deep") << QByteArray(200, '(') + QByteArray(200, ')');
    }

    void rejects()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!SExpression::parse(text));
    }

    void quotedTextReadsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("kana") << u"かいしゃ"_s;
        QTest::newRow("quote and backslash") << u"a\"b\\c"_s;
        QTest::newRow("line break stays on the line") << u"a\nb\rc\td"_s;
    }

    void quotedTextReadsBack()
    {
        QFETCH(QString, text);
        const QByteArray quoted = SExpression::quote(text);
        QVERIFY(!quoted.contains('\n') && !quoted.contains('\r'));
        const std::optional<SExpression> read = SExpression::parse(quoted);
        QVERIFY(read);
        QCOMPARE(read->type(), SExpression::Type::String);
        QCOMPARE(read->text(), text);
    }
};

QTEST_GUILESS_MAIN(TestSExpression)
#include "test_sexpression.moc"
