// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>
#include <QUrl>

namespace pelisato {

// GS, the group separator, parts the fields of a browser entry: name GS address GS
// parameter 1 GS parameter 2 ...
inline constexpr QChar GS{0x1D};

// text made fit to stay one field of a browser entry: each line break (CR LF, CR, LF, NEL,
// U+2028, U+2029) and tab becomes a space, and every other control character (GS among them)
// is dropped, so the text can neither split its line nor add a field.
QString entryFieldText(const QString &text);

// text made fit for the parameter box, one parameter a line: its lines (broken at CR LF, CR or
// LF) each made one field by entryFieldText, joined by LF.
QString entryParametersText(const QString &text);

// The URL that opening text as a link opens: text as a user types it into a browser
// ("www.example.com" and "example.com/x" are web addresses, "/home/u/a.txt" a file), provided
// its scheme is http, https, ftp, mailto or file. Otherwise an empty URL, which opens nothing;
// so nothing opened ever reaches a program as an option.
QUrl linkUrl(const QString &text);

} // namespace pelisato
