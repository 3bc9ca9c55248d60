// SPDX-License-Identifier: MIT
#include "text/cp932.h"

#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <iconv.h>
#include <mutex>
#include <utility>

namespace pelisato {

namespace {

// No code page 932 code has the lead byte 0xFF, so this pattern can mark "not encodable".
constexpr uint16_t kNoCode = 0xFFFF;
constexpr char kReplacement = '?';

// The charset the converters open; a test names one iconv lacks to see the program without it.
const char *charsetName = "CP932";

// Owns one iconv descriptor; a descriptor carries shift state and must not be shared
// between threads, so each conversion opens its own (or takes turns on a shared one).
class IconvHandle final
{
public:
    IconvHandle(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~IconvHandle()
    {
        if (isValid())
            iconv_close(cd_);
    }
    IconvHandle(const IconvHandle &) = delete;
    IconvHandle &operator=(const IconvHandle &) = delete;

    bool isValid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// One encoder and one decoder for the whole process, opened at the first conversion: opening a
// converter costs more than most conversions (a key press encodes a character or two). A
// descriptor keeps state, so calls take turns on its mutex. The other side is UCS-2, which glibc
// converts itself; a UTF-16 converter is a module of its own to load. The two agree on every
// unit they pass: surrogates are never encoded, and code page 932 decodes only to the basic
// plane.
std::mutex encoderMutex;
std::mutex decoderMutex;

std::mutex missingMutex;
std::function<void()> missingHandler;

// A conversion could not open its converter: the handler hears of it, once. It runs under the
// lock, so that it is never called after it was removed.
void tellMissing()
{
    const std::lock_guard lock(missingMutex);
    if (const std::function<void()> handler = std::exchange(missingHandler, nullptr))
        handler();
}

IconvHandle &encoder()
{
    static IconvHandle converter(charsetName, "UCS-2LE");
    return converter;
}

IconvHandle &decoder()
{
    static IconvHandle converter("UCS-2LE", charsetName);
    return converter;
}

// The code of one UTF-16 unit as iconv encodes it (kNoCode when it cannot, and for every unit
// when the encoder could not be opened).
uint16_t encodeUnit(char16_t unit)
{
    const std::lock_guard lock(encoderMutex);
    IconvHandle &converter = encoder();
    if (!converter.isValid()) {
        tellMissing();
        return kNoCode;
    }
    char input[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    char output[8] = {};
    char *in = input;
    char *out = output;
    size_t inLeft = sizeof input;
    size_t outLeft = sizeof output;
    const size_t result = iconv(converter.get(), &in, &inLeft, &out, &outLeft);
    iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
    if (result == static_cast<size_t>(-1) || inLeft != 0)
        return kNoCode;
    const auto written = sizeof output - outLeft;
    const auto byte = [&output](int i) { return static_cast<uint16_t>(uint8_t(output[i])); };
    if (written == 1)
        return byte(0);
    if (written == 2)
        return static_cast<uint16_t>(byte(0) << 8 | byte(1));
    return kNoCode;
}

// The code of a UTF-16 unit, asked of iconv once per unit and remembered: a lookup costs one
// load, and start-up pays only for the characters it meets. A slot holds code + 1, so the
// zero-initialised table means "not asked yet"; surrogates are never part of code page 932.
uint16_t codeOfUnit(char16_t unit)
{
    static std::atomic<uint16_t> slots[0x10000];
    const uint16_t slot = slots[unit].load(std::memory_order_relaxed);
    if (slot != 0)
        return slot == kNoCode ? kNoCode : static_cast<uint16_t>(slot - 1);
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    const uint16_t code = surrogate ? kNoCode : encodeUnit(unit);
    slots[unit].store(code == kNoCode ? kNoCode : static_cast<uint16_t>(code + 1),
                      std::memory_order_relaxed);
    return code;
}

// One character of text as code page 932 sees it: its code (kNoCode when unencodable) and
// how many UTF-16 units of the text it takes (2 for a surrogate pair, which is one character).
struct CharCode
{
    uint16_t code;
    int units;
};

CharCode charCodeAt(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {kNoCode, 2};
    return {codeOfUnit(c.unicode()), 1};
}

int byteLengthOf(uint16_t code)
{
    return code == kNoCode || code < 0x100 ? 1 : 2;
}

void appendCode(QByteArray &bytes, uint16_t code)
{
    if (code == kNoCode) {
        bytes.append(kReplacement);
    } else if (code < 0x100) {
        bytes.append(static_cast<char>(code));
    } else {
        bytes.append(static_cast<char>(code >> 8));
        bytes.append(static_cast<char>(code & 0xFF));
    }
}

// The text of the first byteCount bytes of UCS-2LE output.
QString textOfUtf16Le(const QByteArray &output, qsizetype byteCount)
{
    QString text(byteCount / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto low = static_cast<char16_t>(uint8_t(output[2 * i]));
        const auto high = static_cast<char16_t>(uint8_t(output[2 * i + 1]));
        text[i] = QChar(static_cast<char16_t>(high << 8 | low));
    }
    return text;
}

// The text of bytes; strict gives nothing at the first byte that starts no character (or a lone
// lead byte at the end), lossy puts U+FFFD there and goes on with the next byte.
std::optional<QString> decode(const QByteArray &bytes, bool lossy)
{
    if (bytes.isEmpty())
        return QString();
    const std::lock_guard lock(decoderMutex);
    const IconvHandle &converter = decoder();
    if (!converter.isValid()) {
        tellMissing();
        return lossy ? std::optional<QString>(QString()) : std::nullopt;
    }
    iconv(converter.get(), nullptr, nullptr, nullptr, nullptr); // a shared one may hold a state
    // Every code page 932 character, and every U+FFFD put in, takes at most one UTF-16 unit per
    // input byte.
    QByteArray output(bytes.size() * 2, Qt::Uninitialized);
    QByteArray input = bytes;
    char *in = input.data();
    char *out = output.data();
    size_t inLeft = static_cast<size_t>(input.size());
    size_t outLeft = static_cast<size_t>(output.size());
    while (inLeft != 0 &&
           iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
        // A lone lead byte at the end (EINVAL) is as undecodable as an invalid sequence.
        if (!lossy || (errno != EILSEQ && errno != EINVAL))
            break;
        *out++ = static_cast<char>(0xFD);
        *out++ = static_cast<char>(0xFF);
        outLeft -= 2;
        ++in;
        --inLeft;
        iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
    }
    if (!lossy && inLeft != 0)
        return std::nullopt;
    return textOfUtf16Le(output, output.size() - static_cast<qsizetype>(outLeft));
}

} // namespace

bool cp932Available()
{
    const std::lock_guard lock(encoderMutex);
    return encoder().isValid();
}

void setCp932MissingHandler(std::function<void()> handler)
{
    const std::lock_guard lock(missingMutex);
    missingHandler = std::move(handler);
}

void setCp932CharsetForTesting(const char *charset)
{
    charsetName = charset;
}

bool isCp932Encodable(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const CharCode c = charCodeAt(text, i);
        if (c.code == kNoCode)
            return false;
        i += c.units;
    }
    return true;
}

int16_t Cp932Code(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const uint16_t code = charCodeAt(text, 0).code;
    return code == kNoCode ? int16_t{kReplacement} : static_cast<int16_t>(code);
}

QString Cp932Char(int code)
{
    const auto pattern = static_cast<uint16_t>(code);
    // The single-byte characters are fixed: ASCII, and the half-width katakana in code order.
    // Registering the key tables decodes dozens of them.
    if (pattern < 0x80)
        return QString(QChar(pattern));
    if (pattern >= 0xA1 && pattern <= 0xDF)
        return QString(QChar(char16_t(0xFF61 + (pattern - 0xA1))));
    QByteArray bytes;
    if (pattern < 0x100) {
        bytes.append(static_cast<char>(pattern));
    } else {
        bytes.append(static_cast<char>(pattern >> 8));
        bytes.append(static_cast<char>(pattern & 0xFF));
    }
    // Two bytes that are not one double-byte character (0xA140 is "｡@") name no character.
    const QString text = decodeCp932(bytes).value_or(QString());
    return text.size() == 1 ? text : QString();
}

std::optional<QByteArray> encodeCp932(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size();) {
        const CharCode c = charCodeAt(text, i);
        if (c.code == kNoCode)
            return std::nullopt;
        appendCode(bytes, c.code);
        i += c.units;
    }
    return bytes;
}

QByteArray encodeCp932Lossy(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size();) {
        const CharCode c = charCodeAt(text, i);
        appendCode(bytes, c.code);
        i += c.units;
    }
    return bytes;
}

std::optional<QString> decodeCp932(const QByteArray &bytes)
{
    return decode(bytes, false);
}

QString decodeCp932Lossy(const QByteArray &bytes)
{
    return *decode(bytes, true);
}

int cp932ByteLength(const QString &text)
{
    int length = 0;
    for (qsizetype i = 0; i < text.size();) {
        const CharCode c = charCodeAt(text, i);
        length += byteLengthOf(c.code);
        i += c.units;
    }
    return length;
}

int charactersInCp932Bytes(const QString &text, int byteCount)
{
    int used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const CharCode c = charCodeAt(text, i);
        used += byteLengthOf(c.code);
        if (used > byteCount)
            break;
        i += c.units;
    }
    return static_cast<int>(i);
}

} // namespace pelisato
