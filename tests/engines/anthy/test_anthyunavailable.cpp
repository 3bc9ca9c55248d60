// SPDX-License-Identifier: MIT
#include "engines/anthy/anthyconverter.h"
#include "ime/conversion.h"

#include <QRegularExpression>
#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

// Anthy without its dictionary: conversion is off, the reading stays, and one line says why.
class TestAnthyUnavailable final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingDictionary()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"^Kana-kanji conversion is off: Anthy"_s));
        AnthyConverter first(QByteArrayLiteral("/nonexistent/anthy.dic"));
        AnthyConverter second; // the reason is told once, not for every converter
        QVERIFY(!first.isAvailable());
        QVERIFY(!second.isAvailable());
        QVERIFY(first.convert(u"かんじ"_s).isEmpty());
        QVERIFY(first.resizeSegment(0, 1).isEmpty());
        first.commit({0});

        Conversion conversion(first);
        QVERIFY(!conversion.start(u"かんじ"_s));
        QCOMPARE(conversion.cancel(), u"かんじ"_s);
    }
};

QTEST_GUILESS_MAIN(TestAnthyUnavailable)
#include "test_anthyunavailable.moc"
