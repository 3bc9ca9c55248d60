// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>

namespace pelisato {

// GS, the group separator, parts the fields of a browser entry: name GS address GS
// parameter 1 GS parameter 2 ...
inline constexpr QChar GS{0x1D};

} // namespace pelisato
