// SPDX-License-Identifier: MIT
#include "composer/keymap.h"

#include "platform/virtualkey.h"

namespace pelisato {

namespace {

struct SignKey
{
    int virtualKey;
    char16_t plain[3];   // ascii, kana, full width
    char16_t shifted[3]; // the same with Shift; 0 where the key types nothing
};

// The Japanese layout; the kana column follows the kana marks of Japanese input methods.
constexpr SignKey signKeys[] = {
    {0x30, {u'0', u'０', u'０'}, {0, 0, 0}},
    {0x31, {u'1', u'１', u'１'}, {u'!', u'！', u'！'}},
    {0x32, {u'2', u'２', u'２'}, {u'"', u'＂', u'＂'}},
    {0x33, {u'3', u'３', u'３'}, {u'#', u'＃', u'＃'}},
    {0x34, {u'4', u'４', u'４'}, {u'$', u'＄', u'＄'}},
    {0x35, {u'5', u'５', u'５'}, {u'%', u'％', u'％'}},
    {0x36, {u'6', u'６', u'６'}, {u'&', u'＆', u'＆'}},
    {0x37, {u'7', u'７', u'７'}, {u'\'', u'＇', u'＇'}},
    {0x38, {u'8', u'８', u'８'}, {u'(', u'（', u'（'}},
    {0x39, {u'9', u'９', u'９'}, {u')', u'）', u'）'}},
    {vk::Oem1, {u':', u'：', u'：'}, {u'*', u'＊', u'＊'}},
    {vk::OemPlus, {u';', u'；', u'；'}, {u'+', u'＋', u'＋'}},
    {vk::OemComma, {u',', u'、', u'，'}, {u'<', u'＜', u'＜'}},
    {vk::OemMinus, {u'-', u'ー', u'－'}, {u'=', u'＝', u'＝'}},
    {vk::OemPeriod, {u'.', u'。', u'．'}, {u'>', u'＞', u'＞'}},
    {vk::Oem2, {u'/', u'・', u'／'}, {u'?', u'？', u'？'}},
    {vk::Oem3, {u'@', u'＠', u'＠'}, {u'`', u'｀', u'｀'}},
    {vk::Oem4, {u'[', u'「', u'［'}, {u'{', u'｛', u'｛'}},
    {vk::Oem5, {u'\\', u'￥', u'￥'}, {u'|', u'｜', u'｜'}},
    {vk::Oem6, {u']', u'」', u'］'}, {u'}', u'｝', u'｝'}},
    {vk::Oem7, {u'^', u'＾', u'＾'}, {u'~', u'～', u'～'}},
    {vk::Oem102, {u'\\', u'＼', u'＼'}, {u'_', u'＿', u'＿'}},
    {vk::Multiply, {u'*', u'＊', u'＊'}, {u'*', u'＊', u'＊'}},
    {vk::Add, {u'+', u'＋', u'＋'}, {u'+', u'＋', u'＋'}},
    {vk::Separator, {u',', u'，', u'，'}, {u',', u'，', u'，'}},
    {vk::Subtract, {u'-', u'－', u'－'}, {u'-', u'－', u'－'}},
    {vk::Decimal, {u'.', u'．', u'．'}, {u'.', u'．', u'．'}},
    {vk::Divide, {u'/', u'／', u'／'}, {u'/', u'／', u'／'}},
};

} // namespace

std::optional<LayoutCharacter> layoutCharacter(int virtualKey, bool shift)
{
    if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad0 + 9) {
        const int digit = virtualKey - vk::Numpad0;
        return LayoutCharacter{QChar(u'0' + digit), QChar(u'０' + digit), QChar(u'０' + digit)};
    }
    for (const SignKey &key : signKeys) {
        if (key.virtualKey != virtualKey)
            continue;
        const char16_t *c = shift ? key.shifted : key.plain;
        if (c[0] == 0)
            return std::nullopt;
        return LayoutCharacter{QChar(c[0]), QChar(c[1]), QChar(c[2])};
    }
    return std::nullopt;
}

QChar letterOf(int virtualKey, bool upper)
{
    if (virtualKey < 0x41 || virtualKey > 0x5A)
        return {};
    return QChar(char16_t((upper ? u'A' : u'a') + (virtualKey - 0x41)));
}

} // namespace pelisato
