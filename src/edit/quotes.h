// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace pelisato {

// The mark used when none was ever chosen: a greater-than sign and a space.
inline const QString DefaultQuoteMark = QStringLiteral("> ");

// The mark a quoted copy puts in front of every line: "- " for a lone "-" (the menu shows it
// that way, since a caption "-" would be drawn as a separator line), otherwise the mark itself.
QString shownQuoteMark(const QString &mark);

// The text of a quoted copy: line breaks at the end and then at the start of selection
// removed, and the shown mark in front of every line, an empty line inside included.
QString quotedText(QString selection, const QString &mark);

} // namespace pelisato
