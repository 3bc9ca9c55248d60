// SPDX-License-Identifier: MIT
#include "platform/virtualkey.h"

#include "platform/keysender.h"

#include <QKeyEvent>

namespace pelisato {

namespace {

// One entry per Qt key; several Qt keys may share a virtual key, and qtKeyOf takes the first such
// entry.
struct NamedKey
{
    int qtKey;
    int virtualKey;
};

// Keys whose Qt key decides the code whatever the layout.
constexpr NamedKey namedKeys[] = {
    {Qt::Key_Backspace, vk::Back},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Clear, vk::Clear},
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Menu},
    {Qt::Key_Pause, vk::Pause},
    {Qt::Key_CapsLock, vk::Capital},
    {Qt::Key_Kana_Lock, vk::Kana},
    {Qt::Key_Kana_Shift, vk::Kana},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Henkan, vk::Convert},
    {Qt::Key_Muhenkan, vk::NonConvert},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::Prior},
    {Qt::Key_PageDown, vk::Next},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Print, vk::Print},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Meta, vk::LWin},
    {Qt::Key_Menu, vk::Apps},
    {Qt::Key_NumLock, vk::NumLock},
    {Qt::Key_ScrollLock, vk::Scroll},
    {Qt::Key_Eisu_toggle, vk::DbeAlphanumeric},
    {Qt::Key_Hiragana, vk::DbeHiragana},
    {Qt::Key_Hiragana_Katakana, vk::DbeHiragana},
    {Qt::Key_Zenkaku_Hankaku, vk::DbeSbcsChar},
};

// shift records whether the Japanese layout needs Shift to type character on that key.
struct CharacterKey
{
    char16_t character;
    int virtualKey;
    bool shift;
};

// Each character of the Japanese layout and the key that types it there.
constexpr CharacterKey characterKeys[] = {
    {u'!', 0x31, true},          {u'"', 0x32, true},           {u'#', 0x33, true},
    {u'$', 0x34, true},          {u'%', 0x35, true},           {u'&', 0x36, true},
    {u'\'', 0x37, true},         {u'(', 0x38, true},           {u')', 0x39, true},
    {u':', vk::Oem1, false},     {u'*', vk::Oem1, true},       {u';', vk::OemPlus, false},
    {u'+', vk::OemPlus, true},   {u',', vk::OemComma, false},  {u'<', vk::OemComma, true},
    {u'-', vk::OemMinus, false}, {u'=', vk::OemMinus, true},   {u'.', vk::OemPeriod, false},
    {u'>', vk::OemPeriod, true}, {u'/', vk::Oem2, false},      {u'?', vk::Oem2, true},
    {u'@', vk::Oem3, false},     {u'`', vk::Oem3, true},       {u'[', vk::Oem4, false},
    {u'{', vk::Oem4, true},      {u'\u00A5', vk::Oem5, false}, {u'|', vk::Oem5, true},
    {u']', vk::Oem6, false},     {u'}', vk::Oem6, true},       {u'^', vk::Oem7, false},
    {u'~', vk::Oem7, true},      {u'\\', vk::Oem102, false},   {u'_', vk::Oem102, true},
    {u' ', vk::Space, false},
};

// Consulted only for events carrying Qt::KeypadModifier; number-pad digits are handled by
// arithmetic instead.
struct KeypadKey
{
    int qtKey;
    int virtualKey;
};

// Key_Enter maps to Return, the same code the main Enter key gets through namedKeys.
constexpr KeypadKey keypadKeys[] = {
    {Qt::Key_Asterisk, vk::Multiply}, {Qt::Key_Plus, vk::Add},       {Qt::Key_Comma, vk::Separator},
    {Qt::Key_Minus, vk::Subtract},    {Qt::Key_Period, vk::Decimal}, {Qt::Key_Slash, vk::Divide},
    {Qt::Key_Enter, vk::Return},
};

// Digits map by offset: Key_7 (0x37) gives Numpad0 + 7 = 0x67. Number-pad strokes never carry
// Shift.
std::optional<KeyStroke> keypadStroke(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return KeyStroke{vk::Numpad0 + (key - Qt::Key_0), false};
    for (const KeypadKey &k : keypadKeys) {
        if (k.qtKey == key)
            return KeyStroke{k.virtualKey, false};
    }
    return std::nullopt;
}

// Linear search; the first matching entry wins and a character not in the table gives nothing.
std::optional<KeyStroke> characterStroke(char16_t c)
{
    for (const CharacterKey &k : characterKeys) {
        if (k.character == c)
            return KeyStroke{k.virtualKey, k.shift};
    }
    return std::nullopt;
}

} // namespace

std::optional<KeyStroke> keyStrokeOf(const QKeyEvent &event)
{
    // A synthesised event carries its own code, so it comes back unchanged, with Shift read from
    // the modifiers it was built with, instead of going through the layout mapping below.
    if (const auto *synthesised = dynamic_cast<const VirtualKeyEvent *>(&event))
        return KeyStroke{synthesised->virtualKey(),
                         synthesised->modifiers().testFlag(Qt::ShiftModifier)};

    const int key = event.key();
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    // Checked first so number-pad keys get number-pad codes, not main-row ones; number-pad keys
    // missing from the table fall through to the main mapping.
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (auto stroke = keypadStroke(key))
            return stroke;
    }
    // Qt codes for A to Z and 0 to 9 equal the virtual-key codes (0x41 to 0x5A, 0x30 to 0x39), so
    // they pass through.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return KeyStroke{key, shift};
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return KeyStroke{key, shift};
    // Qt's F keys are consecutive: Key_F5 gives 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return KeyStroke{vk::F1 + (key - Qt::Key_F1), shift};
    for (const NamedKey &k : namedKeys) {
        // Qt reports Shift+Tab as Key_Backtab, so the stroke is Tab with Shift whether or not the
        // modifier flag is set.
        if (k.qtKey == key)
            return KeyStroke{k.virtualKey, shift || key == Qt::Key_Backtab};
    }
    // Punctuation: the character decides, so a key of another layout reaches the input method
    // as the Japanese key that types the same character.
    if ((key >= 0x21 && key <= 0x7E) || key == Qt::Key_yen)
        return characterStroke(char16_t(key));
    // Fallback for keys outside those ranges: one UTF-16 unit of text is looked up. Longer or
    // empty text, or an unlisted character, gives nothing.
    const QString text = event.text();
    if (text.size() == 1)
        return characterStroke(text.at(0).unicode());
    return std::nullopt;
}

// The inverse of keyStrokeOf for synthesised events; where several Qt keys share a code, the order
// of checks decides which one is returned.
Qt::Key qtKeyOf(int virtualKey)
{
    if ((virtualKey >= 0x41 && virtualKey <= 0x5A) || (virtualKey >= 0x30 && virtualKey <= 0x39))
        return Qt::Key(virtualKey);
    // Number-pad digits become the main-row digit keys; the caller adds Qt::KeypadModifier to tell
    // them apart.
    if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad0 + 9)
        return Qt::Key(Qt::Key_0 + (virtualKey - vk::Numpad0));
    // Covers F1 to F24, codes 0x70 to 0x87.
    if (virtualKey >= vk::F1 && virtualKey <= vk::F1 + 23)
        return Qt::Key(Qt::Key_F1 + (virtualKey - vk::F1));
    for (const KeypadKey &k : keypadKeys) {
        // Return is skipped here so that it resolves through namedKeys to Key_Return, not
        // Key_Enter.
        if (k.virtualKey == virtualKey && virtualKey != vk::Return)
            return Qt::Key(k.qtKey);
    }
    // The first entry wins: Tab gives Key_Tab rather than Key_Backtab, Kana gives Key_Kana_Lock,
    // DbeHiragana gives Key_Hiragana.
    for (const NamedKey &k : namedKeys) {
        if (k.virtualKey == virtualKey)
            return Qt::Key(k.qtKey);
    }
    // Only the unshifted character is taken: Oem1 gives ':' and Oem5 gives the yen sign, both of
    // whose Qt key codes equal the character.
    for (const CharacterKey &k : characterKeys) {
        if (k.virtualKey == virtualKey && !k.shift)
            return Qt::Key(k.character);
    }
    return Qt::Key_unknown;
}

bool isKeypadKey(int virtualKey)
{
    // The range 0x60 to 0x6F takes in the digits Numpad0 to 0x69 and every operator code through
    // Divide.
    return virtualKey >= vk::Numpad0 && virtualKey <= vk::Divide;
}

bool isModifierKey(int virtualKey)
{
    return virtualKey == vk::Shift || virtualKey == vk::Control || virtualKey == vk::Menu ||
           virtualKey == vk::Kana;
}

} // namespace pelisato
