// SPDX-License-Identifier: MIT
#include "core/variants.h"

#include "core/keyregistry.h"
#include "text/kanaconvert.h"

namespace pelisato {

namespace {

// clang-format off
// One group per line: the base, then its variants in ring order. The rows な, ま, ら and ん, を
// have no variants. ヵ and ヶ are the small katakana KA and KE; ヴ is katakana.
constexpr const char16_t *kKanaGroups[] = {
    u"あ ぁ ヴぁ",
    u"い ぃ ヴぃ",
    u"う ぅ ヴ",
    u"え ぇ ヴぇ",
    u"お ぉ ヴぉ",
    u"か ヵ が",
    u"き ぎ",
    u"く ぐ",
    u"け ヶ げ",
    u"こ ご",
    u"さ ざ",
    u"し じ",
    u"す ず",
    u"せ ぜ",
    u"そ ぞ",
    u"た だ",
    u"ち ぢ",
    u"つ っ づ",
    u"て で",
    u"と ど",
    u"は ば ぱ",
    u"ひ び ぴ",
    u"ふ ぶ ぷ",
    u"へ べ ぺ",
    u"ほ ぼ ぽ",
    u"や ゃ",
    u"ゆ ゅ",
    u"よ ょ",
    u"わ ゎ",
};

// Each full-width capital with its full-width small letter; the half-width pair follows from
// the width forms.
constexpr const char16_t *kLatinGroups[] = {
    u"Ａ ａ", u"Ｂ ｂ", u"Ｃ ｃ", u"Ｄ ｄ", u"Ｅ ｅ", u"Ｆ ｆ", u"Ｇ ｇ",
    u"Ｈ ｈ", u"Ｉ ｉ", u"Ｊ ｊ", u"Ｋ ｋ", u"Ｌ ｌ", u"Ｍ ｍ", u"Ｎ ｎ",
    u"Ｏ ｏ", u"Ｐ ｐ", u"Ｑ ｑ", u"Ｒ ｒ", u"Ｓ ｓ", u"Ｔ ｔ", u"Ｕ ｕ",
    u"Ｖ ｖ", u"Ｗ ｗ", u"Ｘ ｘ", u"Ｙ ｙ", u"Ｚ ｚ",
};
// clang-format on

void registerGroup(VariantRegistry &variants, const char16_t *group)
{
    QStringList texts = QString::fromUtf16(group).split(u' ', Qt::SkipEmptyParts);
    const QString base = texts.takeFirst();
    variants.RegisterVariants(base, texts);
}

} // namespace

VariantRegistry::VariantRegistry(KeyRegistry &registry) : registry_(registry) {}

bool VariantRegistry::resetVariants(const QString &text)
{
    const int position = registry_.FindKeyEntry(text);
    if (position < 0)
        return false;
    registry_.registeringEntry(position).VariantList.clear();
    return true;
}

bool VariantRegistry::AddVariant(const QString &text, const QString &variant)
{
    const int position = registry_.FindKeyEntry(text);
    if (position < 0)
        return false;
    registry_.registeringEntry(position).VariantList.append(variant);
    return true;
}

void VariantRegistry::RegisterVariants(const QString &base, const QStringList &variants)
{
    // A copy, because the caller may pass a VariantList of the registry that the resets below
    // would empty under the loop.
    const QStringList list = variants;
    const QString katakana = ToKatakana(base);
    const QString halfWidth = ToHalfWidth(base);
    const QString halfKatakana = ToHalfKatakana(base);

    // Every step that finds no entry ends this call; what it added so far stays. The
    // half-width katakana form is appended to but never emptied; at start-up each such entry is
    // reached by one call only, so it starts out empty anyway.
    if (!resetVariants(base) || !resetVariants(katakana) || !resetVariants(halfWidth))
        return;

    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString &variant = list.at(i);
        if (!AddVariant(base, variant))
            return;
        if (katakana != base && !AddVariant(katakana, ToKatakana(variant)))
            return;
        if (halfWidth != base) {
            if (!AddVariant(halfWidth, ToHalfWidth(variant)))
                return;
        } else if (halfKatakana != base && !AddVariant(halfKatakana, ToHalfKatakana(variant))) {
            return;
        }

        // Only a top-level call links its variants into the ring; the chained calls must not
        // chain again, or the last one would reset the base's list to the base alone.
        if (variantDepth_ == 0) {
            const QString next = i + 1 < list.size() ? list.at(i + 1) : base;
            ++variantDepth_;
            RegisterVariants(variant, {next});
            --variantDepth_;
        }
    }
}

void registerStartupVariants(KeyRegistry &registry)
{
    VariantRegistry variants(registry);
    for (const char16_t *group : kKanaGroups)
        registerGroup(variants, group);
    for (const char16_t *group : kLatinGroups)
        registerGroup(variants, group);
}

} // namespace pelisato
