// SPDX-License-Identifier: MIT
// Code page 932 and the kana, width and case conversions on arbitrary bytes, read once as code
// page 932 and once as UTF-16 text. Round trips are the invariants.
#include "fuzzcheck.h"
#include "text/cp932.h"
#include "text/kanaconvert.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>

using namespace pelisato;
using pelisato::fuzz::check;
using pelisato::fuzz::isValidUtf16;

namespace {

void checkBytes(const QByteArray &bytes)
{
    const std::optional<QString> text = decodeCp932(bytes);
    const QString lossy = decodeCp932Lossy(bytes);
    check(isValidUtf16(lossy) && lossy.size() <= bytes.size(), "lossy decoding gives valid text");
    if (!text)
        return;
    check(lossy == *text, "lossy decoding of decodable bytes is the decoding");
    check(isValidUtf16(*text), "decoded text is valid UTF-16");
    const std::optional<QByteArray> again = encodeCp932(*text);
    check(again.has_value(), "decoded text encodes");
    check(decodeCp932(*again) == text, "decode(encode(decode(b))) == decode(b)");
    check(cp932ByteLength(*text) == again->size(), "byte length is the encoded size");
    check(charactersInCp932Bytes(*text, int(again->size())) == text->size(),
          "all characters fit in their own byte count");
}

void checkText(const QString &text)
{
    const QByteArray lossy = encodeCp932Lossy(text);
    check(cp932ByteLength(text) == lossy.size(), "byte length is the lossy size");
    int previous = 0;
    for (int bytes = 0; bytes <= lossy.size(); ++bytes) {
        const int fit = charactersInCp932Bytes(text, bytes);
        check(fit >= previous && fit <= text.size(), "characters in bytes grows with the bytes");
        check(fit == 0 || !text[fit - 1].isHighSurrogate() || fit == text.size() ||
                  !text[fit].isLowSurrogate(),
              "characters in bytes never splits a surrogate pair");
        previous = fit;
    }
    check(isCp932Encodable(text) == encodeCp932(text).has_value(),
          "encodable exactly when it encodes");
    if (const std::optional<QByteArray> exact = encodeCp932(text)) {
        check(*exact == lossy, "exact and lossy encodings agree");
        const std::optional<QString> decoded = decodeCp932(*exact);
        check(decoded.has_value(), "encoded text decodes");
        check(encodeCp932(*decoded) == exact, "encode(decode(encode(t))) == encode(t)");
    }
    if (!text.isEmpty()) {
        const int16_t code = Cp932Code(text);
        const QString character = Cp932Char(code);
        check(character.isEmpty() || Cp932Code(character) == code,
              "the character of a code has that code");
    }

    if (!isValidUtf16(text))
        return;
    const QString katakana = ToKatakana(text);
    const QString half = ToHalfWidth(text);
    const QString full = ToFullWidth(text);
    for (const QString &converted : {katakana, ToHiragana(text), half, full, ToHalfKatakana(text),
                                     toLowerLatin(text), toUpperLatin(text), TrimSpaces(text)})
        check(isValidUtf16(converted), "conversions keep text valid UTF-16");
    check(ToKatakana(ToHiragana(katakana)) == katakana, "katakana survives a hiragana round trip");
    check(ToHalfWidth(half) == half, "half width is stable");
    check(ToFullWidth(full) == full, "full width is stable");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    checkText(text);
    return 0;
}
