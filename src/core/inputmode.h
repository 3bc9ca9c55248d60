// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace pelisato {

// The form the input method composes new keys in. The values are the numbers of the key kinds
// that select them and of the kind buttons' tags.
enum class InputMode {
    Hiragana = 4,
    Katakana = 5,
    HalfKatakana = 6,
    FullAlphanumeric = 7,
    HalfAlphanumeric = 8,
};

// The input mode numbered number (a kind button's tag, a key kind), or nothing for a number
// that names none.
constexpr std::optional<InputMode> inputModeOf(int number)
{
    if (number < int(InputMode::Hiragana) || number > int(InputMode::HalfAlphanumeric))
        return std::nullopt;
    return InputMode(number);
}

} // namespace pelisato
