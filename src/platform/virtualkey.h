// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

#include <optional>

class QKeyEvent;

namespace pelisato {

// Windows virtual-key codes: the one vocabulary of keys shared by typed keys, synthesised keys,
// stroke strings and the input method. Punctuation codes follow the Japanese 106/109 layout.
namespace vk {
inline constexpr int LButton = 0x01;
inline constexpr int RButton = 0x02;
inline constexpr int MButton = 0x04;
inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Clear = 0x0C;
inline constexpr int Return = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Menu = 0x12; // Alt
inline constexpr int Pause = 0x13;
inline constexpr int Capital = 0x14; // Caps Lock
inline constexpr int Kana = 0x15;
inline constexpr int Escape = 0x1B;
inline constexpr int Convert = 0x1C;
inline constexpr int NonConvert = 0x1D;
inline constexpr int Space = 0x20;
inline constexpr int Prior = 0x21;
inline constexpr int Next = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Print = 0x2C;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
inline constexpr int LWin = 0x5B;
inline constexpr int Apps = 0x5D;
inline constexpr int Numpad0 = 0x60;
inline constexpr int Multiply = 0x6A;
inline constexpr int Add = 0x6B;
inline constexpr int Separator = 0x6C;
inline constexpr int Subtract = 0x6D;
inline constexpr int Decimal = 0x6E;
inline constexpr int Divide = 0x6F;
inline constexpr int F1 = 0x70;
inline constexpr int F5 = 0x74;
inline constexpr int F6 = 0x75;
inline constexpr int F7 = 0x76;
inline constexpr int F8 = 0x77;
inline constexpr int F9 = 0x78;
inline constexpr int F10 = 0x79;
inline constexpr int NumLock = 0x90;
inline constexpr int Scroll = 0x91;
inline constexpr int Oem1 = 0xBA;       // : *
inline constexpr int OemPlus = 0xBB;    // ; +
inline constexpr int OemComma = 0xBC;   // , <
inline constexpr int OemMinus = 0xBD;   // - =
inline constexpr int OemPeriod = 0xBE;  // . >
inline constexpr int Oem2 = 0xBF;       // / ?
inline constexpr int Oem3 = 0xC0;       // @ `
inline constexpr int Oem4 = 0xDB;       // [ {
inline constexpr int Oem5 = 0xDC;       // yen |
inline constexpr int Oem6 = 0xDD;       // ] }
inline constexpr int Oem7 = 0xDE;       // ^ ~
inline constexpr int Oem102 = 0xE2;     // \ _
inline constexpr int ProcessKey = 0xE5; // a key the input method consumed (229)
inline constexpr int DbeAlphanumeric = 0xF0;
inline constexpr int DbeHiragana = 0xF2;
inline constexpr int DbeSbcsChar = 0xF3;
inline constexpr int DbeDbcsChar = 0xF4;
} // namespace vk

// One key as the input method sees it: its virtual-key code and whether Shift is part of it.
struct KeyStroke
{
    int virtualKey = 0;
    bool shift = false;

    bool operator==(const KeyStroke &) const = default;
};

// The virtual-key code of a key event and the Shift it implies. A typed character decides the
// key when the desktop layout differs from the Japanese one ('=' typed without Shift on a US
// layout is the Japanese layout's Shift + 0xBD), so every character reaches the input method
// as the key that types it on a Japanese keyboard. Nothing for keys with no code.
std::optional<KeyStroke> keyStrokeOf(const QKeyEvent &event);

// The Qt key of a virtual-key code, for events synthesised from codes; Qt::Key_unknown when
// there is none. Number-pad codes also need Qt::KeypadModifier (see isKeypadKey).
Qt::Key qtKeyOf(int virtualKey);

// Whether virtualKey is a number-pad key (0x60 to 0x6F).
bool isKeypadKey(int virtualKey);

// Whether virtualKey is Shift, Ctrl, Alt or the kana key: the keys that stay down while the
// stroke sender sends the rest of a stroke string.
bool isModifierKey(int virtualKey);

} // namespace pelisato
