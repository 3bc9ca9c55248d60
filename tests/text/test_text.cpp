// SPDX-License-Identifier: MIT
#include "text/cp932.h"
#include "text/kanaconvert.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace pelisato {

namespace {

// Signed 16-bit form of a double-byte code written as lead * 256 + trail.
int signedCode(int pattern)
{
    return static_cast<int16_t>(static_cast<uint16_t>(pattern));
}

const QString kGrinningFace = u"\U0001F600"_s; // outside the BMP: a surrogate pair

} // namespace

class TestText final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cp932Code_data();
    void cp932Code();
    void cp932Char_data();
    void cp932Char();
    void cp932CharDecodesEverySingleByteAsIconvDoes();
    void cp932CodeAndCharAgreeOnEveryDoubleByteCode();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void decodeLossy_data();
    void decodeLossy();
    void byteLength_data();
    void byteLength();
    void charactersInBytes_data();
    void charactersInBytes();

    void toKatakana_data();
    void toKatakana();
    void toHiragana_data();
    void toHiragana();
    void toHalfWidth_data();
    void toHalfWidth();
    void toFullWidth_data();
    void toFullWidth();
    void fullWidthRestoresEveryHalfWidthForm();
    void toHalfKatakana_data();
    void toHalfKatakana();
    void letterCase_data();
    void letterCase();
    void trimSpaces_data();
    void trimSpaces();
};

void TestText::cp932Code_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    QTest::newRow("empty text gives 0") << QString() << 0;
    QTest::newRow("ASCII letter") << u"A"_s << 0x41;
    QTest::newRow("space") << u" "_s << 0x20;
    QTest::newRow("reverse solidus is 0x5C") << u"\\"_s << 0x5C;
    QTest::newRow("tilde") << u"~"_s << 0x7E;
    QTest::newRow("only the first character counts") << u"Kあ"_s << 0x4B;
    QTest::newRow("first half-width kana") << u"｡"_s << 0xA1;
    QTest::newRow("half-width a") << u"ｱ"_s << 0xB1;
    QTest::newRow("last half-width kana") << u"ﾟ"_s << 0xDF;
    QTest::newRow("hiragana is negative") << u"あ"_s << signedCode(0x82A0);
    QTest::newRow("kanji") << u"漢"_s << signedCode(0x8ABF);
    QTest::newRow("wave dash U+FF5E") << u"～"_s << signedCode(0x8160);
    QTest::newRow("full-width minus U+FF0D") << u"－"_s << signedCode(0x817C);
    QTest::newRow("parallel U+2225") << u"∥"_s << signedCode(0x8161);
    QTest::newRow("full-width yen") << u"￥"_s << signedCode(0x818F);
    QTest::newRow("arrow") << u"→"_s << signedCode(0x81A8);
    QTest::newRow("NEC circled one") << u"①"_s << signedCode(0x8740);
    QTest::newRow("IBM extension kanji") << u"德"_s << signedCode(0xFABA);
    QTest::newRow("accented Latin is unencodable") << u"é"_s << 63;
    QTest::newRow("hangul is unencodable") << u"한"_s << 63;
    QTest::newRow("surrogate pair is one unencodable character") << kGrinningFace << 63;
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) << 63;
    QTest::newRow("lone low surrogate before ASCII") << (QChar(0xDC00) + u"A"_s) << 63;
}

void TestText::cp932Code()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(int(Cp932Code(text)), code);
}

void TestText::cp932Char_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII letter") << 0x41 << u"A"_s;
    QTest::newRow("0x5C is the reverse solidus") << 0x5C << u"\\"_s;
    QTest::newRow("0xA1 first half-width kana") << 0xA1 << u"｡"_s;
    QTest::newRow("0xDF last half-width kana") << 0xDF << u"ﾟ"_s;
    QTest::newRow("hiragana from signed code") << signedCode(0x82A0) << u"あ"_s;
    QTest::newRow("arrow 0x81A8 unsigned") << 0x81A8 << u"→"_s;
    QTest::newRow("arrow 0x81A8 signed") << signedCode(0x81A8) << u"→"_s;
    QTest::newRow("0x8160 is U+FF5E") << 0x8160 << u"～"_s;
    QTest::newRow("0x817C is U+FF0D") << 0x817C << u"－"_s;
    QTest::newRow("0x815C is U+2015") << 0x815C << u"―"_s;
    QTest::newRow("0x81CA is U+FFE2") << 0x81CA << u"￢"_s;
    QTest::newRow("lone lead byte decodes to nothing") << 0x81 << QString();
    QTest::newRow("0x80 decodes to nothing") << 0x80 << QString();
    QTest::newRow("0xFF decodes to nothing") << 0xFF << QString();
    QTest::newRow("invalid trail byte") << 0x817F << QString();
    QTest::newRow("single byte as double-byte pattern") << 0x0041 << u"A"_s;
    QTest::newRow("two single-byte characters are no character") << 0x4142 << QString();
    QTest::newRow("half-width kana is no lead byte") << 0xA140 << QString();
}

void TestText::cp932Char()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(Cp932Char(code), text);
    if (!text.isEmpty() && code == int(Cp932Code(text)))
        QCOMPARE(int(Cp932Code(Cp932Char(code))), code);
}

void TestText::cp932CharDecodesEverySingleByteAsIconvDoes()
{
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const QString decoded = decodeCp932(QByteArray(1, char(byte))).value_or(QString());
        QVERIFY2(Cp932Char(byte) == decoded, qPrintable(QString::number(byte, 16)));
    }
}

void TestText::cp932CodeAndCharAgreeOnEveryDoubleByteCode()
{
    // A fault in the lookup table (byte order, sign) shows up as a character whose code
    // no longer decodes to the same character.
    int decoded = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const QString text = Cp932Char(lead * 256 + trail);
            if (text.isEmpty())
                continue;
            ++decoded;
            QVERIFY2(text.size() == 1, qPrintable(QString::number(lead * 256 + trail, 16)));
            QCOMPARE(Cp932Char(Cp932Code(text)), text);
        }
    }
    QVERIFY2(decoded > 7000, qPrintable(QString::number(decoded)));
}

void TestText::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encodable");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("lossy");

    QTest::newRow("empty") << QString() << true << QByteArray() << QByteArray();
    QTest::newRow("mixed widths") << u"aあｱ"_s << true << QByteArray("a\x82\xA0\xB1")
                                  << QByteArray("a\x82\xA0\xB1");
    QTest::newRow("reverse solidus") << u"\\"_s << true << QByteArray("\\") << QByteArray("\\");
    QTest::newRow("unencodable in the middle")
        << u"aéb"_s << false << QByteArray() << QByteArray("a?b");
    QTest::newRow("surrogate pair becomes one question mark")
        << (u"x"_s + kGrinningFace) << false << QByteArray() << QByteArray("x?");
}

void TestText::encode()
{
    QFETCH(QString, text);
    QFETCH(bool, encodable);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, lossy);

    const std::optional<QByteArray> encoded = encodeCp932(text);
    QCOMPARE(encoded.has_value(), encodable);
    if (encodable)
        QCOMPARE(*encoded, bytes);
    QCOMPARE(encodeCp932Lossy(text), lossy);
}

void TestText::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodable");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << true << QString();
    QTest::newRow("mixed widths") << QByteArray("a\x82\xA0\xB1") << true << u"aあｱ"_s;
    QTest::newRow("line break kept") << QByteArray("\x82\xA0\r\n") << true << u"あ\r\n"_s;
    QTest::newRow("0x5C") << QByteArray("\\") << true << u"\\"_s;
    QTest::newRow("lead byte at the end") << QByteArray("a\x82") << false << QString();
    QTest::newRow("invalid trail byte") << QByteArray("\x81\x7F") << false << QString();
    QTest::newRow("undefined single byte") << QByteArray("a\xA0") << false << QString();
}

void TestText::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodable);
    QFETCH(QString, text);

    const std::optional<QString> decoded = decodeCp932(bytes);
    QCOMPARE(decoded.has_value(), decodable);
    if (decodable)
        QCOMPARE(*decoded, text);
}

void TestText::decodeLossy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("valid text unchanged") << QByteArray("a\x82\xA0") << u"aあ"_s;
    QTest::newRow("undefined byte marked, rest kept") << QByteArray("a\xA0"
                                                                    "b")
                                                      << u"a\uFFFDb"_s;
    QTest::newRow("lone lead byte at the end") << QByteArray("a\x82") << u"a\uFFFD"_s;
    QTest::newRow("lead byte before a non-trail byte")
        << QByteArray("\x82\x0D\x0A") << u"\uFFFD\r\n"_s;
    QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QString(u"a\0b"_s);
    QTest::newRow("only invalid bytes") << QByteArray("\xFD\xFE\xFF") << u"\uFFFD\uFFFD\uFFFD"_s;
}

void TestText::decodeLossy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(decodeCp932Lossy(bytes), text);
}

void TestText::byteLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ASCII") << u"abc"_s << 3;
    QTest::newRow("double-byte") << u"あ漢"_s << 4;
    QTest::newRow("half-width kana") << u"ｶﾞ"_s << 2;
    QTest::newRow("mixed") << u"aあｱ"_s << 4;
    QTest::newRow("unencodable counts as one byte") << u"é"_s << 1;
    QTest::newRow("surrogate pair counts as one byte") << kGrinningFace << 1;
}

void TestText::byteLength()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(cp932ByteLength(text), length);
    QCOMPARE(cp932ByteLength(text), encodeCp932Lossy(text).size());
}

void TestText::charactersInBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("characters");

    const QString text = u"aあb"_s;
    QTest::newRow("no bytes") << text << 0 << 0;
    QTest::newRow("negative count") << text << -1 << 0;
    QTest::newRow("single byte") << text << 1 << 1;
    QTest::newRow("lead byte at the end") << text << 2 << 1;
    QTest::newRow("whole double byte") << text << 3 << 2;
    QTest::newRow("all") << text << 4 << 3;
    QTest::newRow("more than all") << text << 100 << 3;
    QTest::newRow("empty text") << QString() << 5 << 0;
    QTest::newRow("surrogate pair is one byte, two units") << (kGrinningFace + u"a"_s) << 1 << 2;
}

void TestText::charactersInBytes()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(int, characters);
    QCOMPARE(charactersInCp932Bytes(text, bytes), characters);
}

void TestText::toKatakana_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain and voiced") << u"かがぱ"_s << u"カガパ"_s;
    QTest::newRow("first and last of the range") << u"ぁゔ"_s << u"ァヴ"_s;
    QTest::newRow("iteration marks") << u"ゝゞ"_s << u"ヽヾ"_s;
    QTest::newRow("wi we small wa") << u"ゐゑゎ"_s << u"ヰヱヮ"_s;
    QTest::newRow("others stay") << u"漢Aｱー。カ"_s << u"漢Aｱー。カ"_s;
    QTest::newRow("small ka beyond the range stays") << u"\u3095"_s << u"\u3095"_s;
}

void TestText::toKatakana()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ToKatakana(text), expected);
}

void TestText::toHiragana_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain and voiced") << u"カガパ"_s << u"かがぱ"_s;
    QTest::newRow("first and last letters in both scripts") << u"ァン"_s << u"ぁん"_s;
    QTest::newRow("wi we small wa") << u"ヰヱヮ"_s << u"ゐゑゎ"_s;
    QTest::newRow("vu and small ka ke stay") << u"ヴヵヶ"_s << u"ヴヵヶ"_s;
    QTest::newRow("iteration marks") << u"ヽヾ"_s << u"ゝゞ"_s;
    QTest::newRow("others stay") << u"漢Aｱー・"_s << u"漢Aｱー・"_s;
}

void TestText::toHiragana()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ToHiragana(text), expected);
}

void TestText::toHalfWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("voiced letter becomes two") << u"ガ"_s << u"ｶﾞ"_s;
    QTest::newRow("vu") << u"ヴ"_s << u"ｳﾞ"_s;
    QTest::newRow("semi-voiced") << u"パポ"_s << u"ﾊﾟﾎﾟ"_s;
    QTest::newRow("small letters") << u"ァッャョ"_s << u"ｧｯｬｮ"_s;
    QTest::newRow("wo and n") << u"ヲン"_s << u"ｦﾝ"_s;
    QTest::newRow("eight marks") << u"。「」、・ー゛゜"_s << u"｡｢｣､･ｰﾞﾟ"_s;
    QTest::newRow("letters without half-width form stay") << u"ヰヱヮヵヶ"_s << u"ヰヱヮヵヶ"_s;
    QTest::newRow("hiragana and kanji stay") << u"かな漢字"_s << u"かな漢字"_s;
    QTest::newRow("full-width ASCII range ends") << u"！～"_s << u"!~"_s;
    QTest::newRow("letters and digits") << u"ＡＺａｚ０９"_s << u"AZaz09"_s;
    QTest::newRow("ideographic space") << u"　"_s << u" "_s;
    QTest::newRow("full-width yen becomes 0x5C") << u"￥"_s << u"\\"_s;
    QTest::newRow("full-width reverse solidus") << u"＼"_s << u"\\"_s;
    QTest::newRow("half-width stays") << u"ｶﾞA "_s << u"ｶﾞA "_s;
    QTest::newRow("mixed") << u"ヴァＡ　ー"_s << u"ｳﾞｧA ｰ"_s;
}

void TestText::toHalfWidth()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ToHalfWidth(text), expected);
}

void TestText::toFullWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("letter and voicing mark join") << u"ｶﾞ"_s << u"ガ"_s;
    QTest::newRow("vu") << u"ｳﾞ"_s << u"ヴ"_s;
    QTest::newRow("semi-voiced") << u"ﾊﾟﾎﾟ"_s << u"パポ"_s;
    QTest::newRow("no semi-voiced ka") << u"ｶﾟ"_s << u"カ゜"_s;
    QTest::newRow("no voiced wa in code page 932") << u"ﾜﾞ"_s << u"ワ゛"_s;
    QTest::newRow("voicing mark alone") << u"ﾞﾟ"_s << u"゛゜"_s;
    QTest::newRow("letter at the end") << u"ｶﾞｷ"_s << u"ガキ"_s;
    QTest::newRow("small letters") << u"ｧｯｬｮ"_s << u"ァッャョ"_s;
    QTest::newRow("eight marks") << u"｡｢｣､･ｰﾞﾟ"_s << u"。「」、・ー゛゜"_s;
    QTest::newRow("ASCII range ends") << u"!~"_s << u"！～"_s;
    QTest::newRow("0x5C becomes the full-width reverse solidus") << u"\\"_s << u"＼"_s;
    QTest::newRow("space") << u" "_s << u"　"_s;
    QTest::newRow("full-width and kanji stay") << u"ガあ漢"_s << u"ガあ漢"_s;
    QTest::newRow("control characters stay") << u"\t\r\n"_s << u"\t\r\n"_s;
}

void TestText::toFullWidth()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ToFullWidth(text), expected);
}

void TestText::fullWidthRestoresEveryHalfWidthForm()
{
    // Every katakana that has a half-width form comes back unchanged; a wrong row in the
    // width table breaks this.
    int halved = 0;
    for (char16_t c = u'ァ'; c <= u'ヶ'; ++c) {
        const QString full(QChar{c});
        const QString half = ToHalfWidth(full);
        if (half == full)
            continue;
        ++halved;
        QCOMPARE(ToFullWidth(half), full);
        for (const QChar h : half)
            QVERIFY(h.unicode() >= 0xFF61 && h.unicode() <= 0xFF9F);
    }
    QCOMPARE(halved, 86 - 5); // ァ..ヶ less ヰ ヱ ヮ ヵ ヶ
    for (char16_t c = 0xFF01; c <= 0xFF5E; ++c) {
        if (c == u'＼')
            continue;
        const QString full(QChar{c});
        QCOMPARE(ToFullWidth(ToHalfWidth(full)), full);
    }
}

void TestText::toHalfKatakana_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hiragana") << u"がっこう"_s << u"ｶﾞｯｺｳ"_s;
    QTest::newRow("hiragana vu") << u"ゔぁ"_s << u"ｳﾞｧ"_s;
    QTest::newRow("full-width letters") << u"ＡＢ"_s << u"AB"_s;
    QTest::newRow("wi stays full-width katakana") << u"ゐ"_s << u"ヰ"_s;
}

void TestText::toHalfKatakana()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ToHalfKatakana(text), expected);
}

void TestText::letterCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    QTest::newRow("both widths") << u"aZｂＹ"_s << u"AZＢＹ"_s << u"azｂｙ"_s;
    QTest::newRow("range ends") << u"azAZａｚＡＺ"_s << u"AZAZＡＺＡＺ"_s << u"azazａｚａｚ"_s;
    QTest::newRow("non-Latin letters stay") << u"αΣéДあ"_s << u"αΣéДあ"_s << u"αΣéДあ"_s;
    QTest::newRow("neighbours of the ranges stay")
        << u"@[`{＠［｀｛"_s << u"@[`{＠［｀｛"_s << u"@[`{＠［｀｛"_s;
}

void TestText::letterCase()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(toUpperLatin(text), upper);
    QCOMPARE(toLowerLatin(text), lower);
}

void TestText::trimSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("mixed blanks both ends") << u" 　a b　 "_s << u"a b"_s;
    QTest::newRow("inner blanks stay") << u"a　 b"_s << u"a　 b"_s;
    QTest::newRow("only blanks") << u"　 　"_s << QString();
    QTest::newRow("tabs and line breaks are not blanks") << u"\ta\r\n"_s << u"\ta\r\n"_s;
    QTest::newRow("nothing to trim") << u"あ"_s << u"あ"_s;
}

void TestText::trimSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TrimSpaces(text), expected);
}

} // namespace pelisato

QTEST_GUILESS_MAIN(pelisato::TestText)
#include "test_text.moc"
