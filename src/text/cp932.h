// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

namespace pelisato {

// Code page 932 is the Windows form of Shift_JIS; the settings files, the caption's byte count
// and every length the input method reports are measured in it. Conversion goes through
// glibc iconv ("CP932"), whose table is Microsoft's (0x8160 is U+FF5E, 0x817C is U+FF0D).
// Encoding also accepts iconv's one-way mappings (U+00A5 to 0x5C, U+301C to 0x8160 ...), whose
// bytes decode to the table's own character. A character outside the BMP is not encodable.

// True when the converter to code page 932 opens. Without it no character is encodable and no
// bytes decode: the program runs on, but nothing that needs code page 932 works.
bool cp932Available();

// Sets what runs, once, when a conversion first finds that code page 932 cannot be opened, so
// that the program can tell the user when the first key cannot type instead of opening the
// converter at every start. It runs on the converting thread and must not convert; an empty
// handler removes it, and once removed it is never called.
void setCp932MissingHandler(std::function<void()> handler);

// Test seam: the converters open charset in place of "CP932". Takes effect only before the
// first conversion of the process, so a test of a missing converter needs a process of its own.
void setCp932CharsetForTesting(const char *charset);

// True when every character of text has a code page 932 code (the empty text too).
bool isCp932Encodable(QStringView text);

// Code of the first character of text as a signed 16-bit number: 0..255 for a single byte,
// lead * 256 + trail (two's complement) for a double byte, 63 ('?') when not encodable.
// The empty text gives 0.
int16_t Cp932Code(QStringView text);

// Character of a code: below 256 (as an unsigned 16-bit pattern) the single-byte character,
// otherwise the double-byte character with lead byte code / 256 and trail byte code % 256.
// Returns an empty string when the bytes do not decode to exactly one character.
QString Cp932Char(int code);

// Bytes of text in code page 932, or nothing when a character cannot be encoded.
std::optional<QByteArray> encodeCp932(const QString &text);

// Bytes of text in code page 932, each unencodable character written as '?'.
QByteArray encodeCp932Lossy(const QString &text);

// Text of bytes in code page 932, or nothing when the bytes do not decode.
std::optional<QString> decodeCp932(const QByteArray &bytes);

// Text of bytes in code page 932 that cannot fail: each byte that starts no character (or a
// lone lead byte at the end) becomes U+FFFD, and decoding goes on with the next byte.
QString decodeCp932Lossy(const QByteArray &bytes);

// Number of code-page-932 bytes of text (an unencodable character counts as one byte, '?').
int cp932ByteLength(const QString &text);

// Number of characters of text whose code-page-932 encoding fits in the first byteCount bytes,
// counted in UTF-16 units (a QString position); a surrogate pair is never split.
int charactersInCp932Bytes(const QString &text, int byteCount);

} // namespace pelisato
