// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

namespace pelisato {

// The window caption for a text: its characters (a surrogate pair is one) and its code page
// 932 bytes, "3文字 (4Byte)". A character that code page 932 cannot encode counts as the one
// byte "?" a conversion gives, and the caption then ends with " ※Shift_JIS外 N文字".
QString textCaption(QStringView text);

} // namespace pelisato
