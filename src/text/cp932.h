#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace pelisato {

// Code page 932 is the Windows form of Shift_JIS; the settings files, the caption's byte count
// and every length the input method reports are measured in it. Conversion goes through
// glibc iconv ("CP932"), whose table is Microsoft's (0x8160 is U+FF5E, 0x817C is U+FF0D).

// Code of the first character of text as a signed 16-bit number: 0..255 for a single byte,
// lead * 256 + trail (two's complement) for a double byte, 63 ('?') when not encodable.
// The empty text gives 0.
int16_t Cp932Code(const QString &text);

// Character of a code: below 256 (as an unsigned 16-bit pattern) the single-byte character,
// otherwise the double-byte character with lead byte code / 256 and trail byte code % 256.
// Returns an empty string when the bytes decode to nothing.
QString Cp932Char(int code);

// Bytes of text in code page 932, or nothing when a character cannot be encoded.
std::optional<QByteArray> encodeCp932(const QString &text);

// Bytes of text in code page 932, each unencodable character written as '?'.
QByteArray encodeCp932Lossy(const QString &text);

// Text of bytes in code page 932, or nothing when the bytes do not decode.
std::optional<QString> decodeCp932(const QByteArray &bytes);

// Number of code-page-932 bytes of text (an unencodable character counts as one byte, '?').
int cp932ByteLength(const QString &text);

// Number of characters of text whose code-page-932 encoding fits in the first byteCount bytes.
int charactersInCp932Bytes(const QString &text, int byteCount);

} // namespace pelisato
